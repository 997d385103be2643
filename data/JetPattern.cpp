#include "JetPattern.h"

#include <vector>

namespace {

QVector<char32_t> Folded(const QString& s) {
    QVector<char32_t> out;
    const QList<uint> ucs4 = s.toCaseFolded().toUcs4();
    out.reserve(ucs4.size());
    for (uint c : ucs4)
        out.append(char32_t(c));
    return out;
}

} // namespace

JetPattern::JetPattern(const QString& pattern) {
    const QVector<char32_t> p = Folded(pattern);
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
            if (j < p.size() && p[j] == U'!') {
                negated = true;
                ++j;
            }
            const qsizetype setStart = j;
            qsizetype close = -1;
            for (qsizetype k = setStart; k < p.size(); ++k) {
                if (p[k] == U']' && k > setStart) {
                    close = k;
                    break;
                }
            }
            if (close < 0) {
                // An unclosed bracket stands for itself.
                t.kind = Kind::Literal;
                t.ch = c;
            } else {
                t.kind = Kind::Set;
                t.negated = negated;
                for (qsizetype k = setStart; k < close; ++k) {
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
                i = close;
            }
        } else {
            t.kind = Kind::Literal;
            t.ch = c;
        }
        m_Tokens.append(t);
    }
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
        return in != token.negated;
    }
    }
    return false;
}

bool JetPattern::Matches(const QString& text) const {
    const QVector<char32_t> s = Folded(text);
    const qsizetype n = m_Tokens.size();
    // active[k]: the text read so far can be matched by the first k tokens.
    std::vector<char> active(size_t(n) + 1, 0), next(size_t(n) + 1, 0);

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
                next[size_t(k)] = 1; // the star takes this character and stays
                any = true;
            } else if (TokenAccepts(t, c)) {
                next[size_t(k) + 1] = 1;
                any = true;
            }
        }
        if (!any)
            return false;
        closeOverStars(next);
        active.swap(next);
    }
    return active[size_t(n)] != 0;
}
