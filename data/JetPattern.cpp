/*
 * Compiles a Like pattern into tokens over case-folded code points and tests texts against them.
 * The constructor folds the pattern and splits it into literal, star, one-character, digit and
 * bracket-set tokens. When the tokens are a star, plain characters and a star, it also keeps the
 * word and its border table. Matches then either runs that border-table substring search over the
 * text, folded one code point at a time, or folds the whole text and advances a set of live token
 * positions per character, with TokenAccepts judging each single token.
 */
#include "JetPattern.h"

#include <algorithm>
#include <vector>

namespace {

// Spreads the folded text into one code point per element, so pattern tokens and text characters
// compare one to one.
QVector<char32_t> Folded(const QString& s) {
    QVector<char32_t> out;
    const QList<uint> ucs4 = s.toCaseFolded().toUcs4();
    out.reserve(ucs4.size());
    for (uint c : ucs4)
        out.append(char32_t(c));
    return out;
}

// The next code point of `text` from `i` on, folded as QString::toCaseFolded
// folds it (a lone surrogate reads as U+FFFD, as QString::toUcs4 reads it).
inline char32_t NextFolded(const QChar* text, qsizetype size, qsizetype& i) {
    char32_t c = text[i++].unicode();
    if (c < 0x80) // ASCII folds to lower case
        return c >= U'A' && c <= U'Z' ? c + 32 : c;
    if (QChar::isHighSurrogate(c)) {
        if (i < size && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        else
            c = 0xFFFD;
    } else if (QChar::isLowSurrogate(c)) {
        c = 0xFFFD;
    }
    return QChar::toCaseFolded(c);
}

} // namespace

JetPattern::JetPattern(const QString& pattern) {
    const QVector<char32_t> p = Folded(pattern);
    // nextClose[k]: the first "]" at k or after (p.size() when none), so that
    // each "[" finds its closing bracket without scanning the rest again.
    std::vector<qsizetype> nextClose(size_t(p.size()) + 1, p.size());
    // Filled from the end, each entry is k itself or the entry after it: for "[a]]" the table
    // reads 2, 2, 2, 3, 4.
    for (qsizetype k = p.size() - 1; k >= 0; --k)
        nextClose[size_t(k)] = p[k] == U']' ? k : nextClose[size_t(k) + 1];
    for (qsizetype i = 0; i < p.size(); ++i) {
        Token t;
        const char32_t c = p[i];
        if (c == U'*') {
            // Consecutive stars are one star.
            if (!m_Tokens.isEmpty() && m_Tokens.last().kind == Kind::AnyRun)
                continue;
            t.kind = Kind::AnyRun;
        } else if (c == U'?') {
            t.kind = Kind::AnyOne;
        } else if (c == U'#') {
            t.kind = Kind::Digit;
        } else if (c == U'[') {
            // Find the closing bracket; the first character of the set may be "]".
            qsizetype j = i + 1;
            bool negated = false;
            // "[!" negates the set; the "!" itself is not a member.
            if (j < p.size() && p[j] == U'!') {
                negated = true;
                ++j;
            }
            const qsizetype setStart = j;
            // The first character of the set may be "]".
            const qsizetype close = setStart + 1 <= p.size() ? nextClose[size_t(setStart) + 1] : p.size();
            // Only the "[" becomes a literal and i is not advanced, so the characters after it, a
            // "!" included, are read again as ordinary tokens.
            if (close >= p.size()) {
                // An unclosed bracket stands for itself.
                t.kind = Kind::Literal;
                t.ch = c;
            } else {
                t.kind = Kind::Set;
                t.negated = negated;
                for (qsizetype k = setStart; k < close; ++k) {
                    // "a-c" makes a range; a "-" with no character on one side, as in "[a-]", is a
                    // member itself. Reversed ends are swapped, so "[z-a]" equals "[a-z]".
                    if (k + 2 < close && p[k + 1] == U'-') {
                        char32_t a = p[k], b = p[k + 2];
                        if (a > b)
                            std::swap(a, b);
                        t.ranges.append({a, b});
                        k += 2;
                    } else {
                        t.ranges.append({p[k], p[k]});
                    }
                }
                // Moves i to the "]"; the loop's ++i then goes past it.
                i = close;
            }
        } else {
            t.kind = Kind::Literal;
            t.ch = c;
        }
        m_Tokens.append(t);
    }

    // "*word*": star, plain characters, star.
    const qsizetype n = m_Tokens.size();
    // Stars are merged already, so "**ab*" qualifies with tokens star, a, b, star, while "**"
    // alone is one token and does not.
    m_IsWordSearch = n >= 3 && m_Tokens.first().kind == Kind::AnyRun && m_Tokens.last().kind == Kind::AnyRun &&
                     std::all_of(m_Tokens.begin() + 1, m_Tokens.end() - 1,
                                 [](const Token& t) { return t.kind == Kind::Literal; });
    if (m_IsWordSearch) {
        for (qsizetype k = 1; k + 1 < n; ++k)
            m_Word.push_back(m_Tokens[k].ch);
        m_Border.assign(m_Word.size() + 1, 0);
        // b is the border of the prefix read so far, shortened through the table on a mismatch.
        // The word "abab" gives the table 0, 0, 0, 1, 2.
        for (size_t k = 1, b = 0; k < m_Word.size(); ++k) {
            while (b > 0 && m_Word[k] != m_Word[b])
                b = size_t(m_Border[b]);
            if (m_Word[k] == m_Word[b])
                ++b;
            m_Border[k + 1] = int(b);
        }
    }
}

// On a mismatch, matched falls back to the longest border, so each text character is read once.
// For the word "aab" in "aaab": 1, 2, then the third "a" falls back to 1 and advances to 2, and
// "b" reaches 3.
bool JetPattern::ContainsWord(const QString& text) const {
    const QChar* s = text.constData();
    const qsizetype size = text.size();
    size_t matched = 0;
    for (qsizetype i = 0; i < size;) {
        const char32_t c = NextFolded(s, size, i);
        while (matched > 0 && c != m_Word[matched])
            matched = size_t(m_Border[matched]);
        if (c == m_Word[matched] && ++matched == m_Word.size())
            return true;
    }
    return false;
}

bool JetPattern::TokenAccepts(const Token& token, char32_t c) const {
    switch (token.kind) {
    case Kind::Literal:
        return token.ch == c;
    case Kind::AnyOne:
    case Kind::AnyRun:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Set: {
        bool in = false;
        for (const Range& r : token.ranges) {
            if (c >= r.from && c <= r.to) {
                in = true;
                break;
            }
        }
        // A member of a negated set, or a non-member of a plain one, is rejected.
        return in != token.negated;
    }
    }
    return false;
}

bool JetPattern::Matches(const QString& text) const {
    if (m_IsWordSearch)
        return ContainsWord(text);
    const QVector<char32_t> s = Folded(text);
    const qsizetype n = m_Tokens.size();
    // active[k]: the text read so far can be matched by the first k tokens.
    std::vector<char> active(size_t(n) + 1, 0), next(size_t(n) + 1, 0);

    // A star may match nothing, so a live position before a star makes the one after it live too;
    // the forward pass carries this across any star.
    auto closeOverStars = [&](std::vector<char>& set) {
        for (qsizetype k = 0; k < n; ++k)
            if (set[size_t(k)] && m_Tokens[k].kind == Kind::AnyRun)
                set[size_t(k) + 1] = 1;
    };

    active[0] = 1;
    closeOverStars(active);
    for (char32_t c : s) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (qsizetype k = 0; k < n; ++k) {
            if (!active[size_t(k)])
                continue;
            const Token& t = m_Tokens[k];
            if (t.kind == Kind::AnyRun) {
                // Stars are handled here rather than in TokenAccepts, because a star keeps its
                // position instead of advancing.
                next[size_t(k)] = 1; // the star takes this character and stays
                any = true;
            } else if (TokenAccepts(t, c)) {
                next[size_t(k) + 1] = 1;
                any = true;
            }
        }
        // When no position survives, no longer text can match, so the rest of the text is not
        // read.
        if (!any)
            return false;
        closeOverStars(next);
        active.swap(next);
    }
    // The empty pattern matches only the empty text: any character leaves no position live.
    return active[size_t(n)] != 0;
}
