// The Like pattern matcher against a plain reference: the same pattern
// language, matched by a table over every pair of pattern and text
// positions. Input: the pattern, a line feed, the text.

#include "FuzzCheck.h"
#include "JetPattern.h"

#include <vector>

namespace {

struct RefToken {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;
};

std::vector<char32_t> Folded(const QString& s) {
    std::vector<char32_t> out;
    for (uint c : s.toCaseFolded().toUcs4())
        out.push_back(char32_t(c));
    return out;
}

std::vector<RefToken> Tokens(const std::vector<char32_t>& p) {
    std::vector<RefToken> tokens;
    for (size_t i = 0; i < p.size(); ++i) {
        RefToken t;
        if (p[i] == U'*') {
            t.kind = RefToken::AnyRun;
        } else if (p[i] == U'?') {
            t.kind = RefToken::AnyOne;
        } else if (p[i] == U'#') {
            t.kind = RefToken::Digit;
        } else if (p[i] == U'[') {
            size_t start = i + 1;
            const bool negated = start < p.size() && p[start] == U'!';
            if (negated)
                ++start;
            // the set's first character may be "]"
            size_t close = start + 1;
            while (close < p.size() && p[close] != U']')
                ++close;
            if (close >= p.size()) {
                t.ch = p[i];
            } else {
                t.kind = RefToken::Set;
                t.negated = negated;
                for (size_t k = start; k < close; ++k) {
                    if (k + 2 < close && p[k + 1] == U'-') {
                        t.ranges.push_back({std::min(p[k], p[k + 2]), std::max(p[k], p[k + 2])});
                        k += 2;
                    } else {
                        t.ranges.push_back({p[k], p[k]});
                    }
                }
                i = close;
            }
        } else {
            t.ch = p[i];
        }
        tokens.push_back(t);
    }
    return tokens;
}

bool Accepts(const RefToken& t, char32_t c) {
    switch (t.kind) {
    case RefToken::Literal:
        return t.ch == c;
    case RefToken::Digit:
        return c >= U'0' && c <= U'9';
    case RefToken::Set: {
        bool in = false;
        for (const auto& [from, to] : t.ranges)
            in = in || (c >= from && c <= to);
        return in != t.negated;
    }
    default:
        return true;
    }
}

// match[k][j]: tokens from k on match the text from j on.
bool ReferenceLike(const QString& text, const QString& pattern) {
    const std::vector<RefToken> tokens = Tokens(Folded(pattern));
    const std::vector<char32_t> s = Folded(text);
    const size_t n = tokens.size(), m = s.size();
    std::vector<std::vector<char>> match(n + 1, std::vector<char>(m + 1, 0));
    match[n][m] = 1;
    for (size_t k = n; k-- > 0;) {
        for (size_t j = m + 1; j-- > 0;) {
            const RefToken& t = tokens[k];
            if (t.kind == RefToken::AnyRun)
                match[k][j] = match[k + 1][j] || (j < m && match[k][j + 1]);
            else
                match[k][j] = j < m && Accepts(t, s[j]) && match[k + 1][j + 1];
        }
    }
    return match[0][0];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = FuzzText(data, size);
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString pattern = cut < 0 ? input : input.left(cut);
    const QString text = cut < 0 ? QString() : input.mid(cut + 1);
    const bool matches = JetPattern::Like(text, pattern);
    FUZZ_CHECK(matches == ReferenceLike(text, pattern),
               QStringLiteral("pattern \"%1\" text \"%2\": matcher says %3").arg(pattern, text).arg(matches));
    // The pattern repeated and matched against the text repeated, a few
    // hundred characters each: the simulation stays within pattern length
    // times text length where backtracking would take exponential time
    // ("*a*a*a...b" against "aaaa..."); libFuzzer's time limit reports it.
    if (!pattern.isEmpty() && pattern.size() < 32) {
        const QString longPattern = pattern.repeated(256 / pattern.size());
        const QString longText = text.isEmpty() ? longPattern : text.repeated(256 / text.size() + 1);
        (void)JetPattern::Like(longText, longPattern);
    }
    return 0;
}
