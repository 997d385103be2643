#pragma once

#include <QString>
#include <QVector>

#include <vector>

// The pattern language of the catalogue's Like comparisons:
//   *      any run of characters (also none)
//   ?      exactly one character
//   #      exactly one digit 0-9
//   [abc]  one of the listed characters; [a-z] a range; [!abc] none of them
// Every other character stands for itself ("%" and "_" included).
// Letters compare without regard to case.
//
// Matching simulates all positions of the pattern at once, so the cost is
// at most pattern length times text length whatever the pattern. The common
// form "*word*" (a run of plain characters between two stars) is a substring
// search over the text as it is folded, linear and without allocation.
class JetPattern {
public:
    explicit JetPattern(const QString& pattern);

    bool Matches(const QString& text) const;

    static bool Like(const QString& text, const QString& pattern) { return JetPattern(pattern).Matches(text); }

private:
    enum class Kind { Literal, AnyRun, AnyOne, Digit, Set };
    struct Range {
        char32_t from;
        char32_t to;
    };
    struct Token {
        Kind kind = Kind::Literal;
        char32_t ch = 0;
        bool negated = false;
        QVector<Range> ranges;
    };

    bool TokenAccepts(const Token& token, char32_t c) const;
    bool ContainsWord(const QString& text) const;

    QVector<Token> m_Tokens;
    // For "*word*": the folded word and, for each length of a matched
    // prefix, the length of its longest proper border (the search's table).
    bool m_IsWordSearch = false;
    std::vector<char32_t> m_Word;
    std::vector<int> m_Border;
};
