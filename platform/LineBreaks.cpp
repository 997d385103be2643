#include "LineBreaks.h"

#include "MeasuredWidths.h"
#include "TextMeasurer.h"
#include "Twips.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

// Where a line of the text would end by the widths of its characters alone,
// in twips: a guess, since the width of a whole line is not quite the sum of
// its characters' (kerning, rounding to whole pixels). A character is taken
// whole, as drawn: a surrogate pair, a letter with its combining marks, an
// emoji sequence. Access-key marks and line ends take no width, as the
// measurer draws them.
class WidthGuess {
public:
    WidthGuess(const QString& text, const QFont& font) : m_prefix(size_t(text.size()) + 1) {
        MeasuredWidths::Characters& characters = MeasuredWidths::CharactersOf(font);
        const qreal twipsPerPixel = Twips::TwipsPerPixelX();
        const char16_t* units = QStringView(text).utf16();
        const qsizetype size = text.size();
        // Below the combining marks every UTF-16 unit is a character of its
        // own, and the boundaries need not be looked for.
        bool unitByUnit = true;
        for (qsizetype i = 0; i < size && unitByUnit; ++i)
            unitByUnit = units[i] < 0x0300;
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, unitByUnit ? QString() : text);
        bool drawnAsItStands = false; // the character after a "&" mark
        m_prefix[0] = 0;
        for (qsizetype from = 0; from < size;) {
            qsizetype to = unitByUnit ? from + 1 : boundaries.toNextBoundary();
            if (to <= from)
                to = size;
            const char16_t c = units[from];
            qreal width = 0;
            if (!drawnAsItStands && c == u'&' && to == from + 1 && to < size) {
                drawnAsItStands = true;
            } else {
                drawnAsItStands = false;
                if (c != u'\r' && c != u'\n')
                    width = characters.Advance(QStringView(units + from, to - from)) * twipsPerPixel;
            }
            for (qsizetype i = from + 1; i < to; ++i)
                m_prefix[size_t(i)] = m_prefix[size_t(from)]; // inside a character
            m_prefix[size_t(to)] = m_prefix[size_t(from)] + width;
            from = to;
        }
    }
    // The guessed width of the characters from..to (to excluded).
    qreal Of(qsizetype from, qsizetype to) const { return m_prefix[size_t(to)] - m_prefix[size_t(from)]; }

private:
    std::vector<qreal> m_prefix;
};

// Runs the word-by-word rebuild; every line that ends is handed to
// lineDone, and the count of breaks is returned.
//
// A line ends before the first word that makes it, measured whole, wider
// than the limit. A line only grows wider as words are added, so that word
// is the one where the line up to the word before, measured whole, fits
// and the line with it does not: both are measured for every line (for a
// line of one word only the second), and nothing else decides a break. The
// guess only says where to start: from the guessed end the line is
// measured word by word, shorter while it is too wide and longer while it
// fits, two measurements a line when the guess is right to the word.
//
// With the font metrics the measured lines are kept in MeasuredWidths, up
// to two a line; a label breaking its text again to draw it finds them
// there. Catalogue texts fill a font's store in time and it starts afresh,
// which costs each caption of that font one measuring more.
//
// A "&" before a blank marks the blank, so the word before it is drawn
// without it once another word follows: a line can then grow narrower by a
// word, and such a text is measured after every word from the line's start.
template <typename LineDone>
int Rebuild(const QString& text, int limit, const QFont& font, LineDone lineDone) {
    if (text.isEmpty())
        return 0;
    const TextMeasurer& measurer = TextMeasurer::Current();
    std::vector<qsizetype> starts{0}; // where each word starts; one past the end last
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' '))
            starts.push_back(i + 1);
    starts.push_back(text.size() + 1);
    const qsizetype n = qsizetype(starts.size()) - 1;
    auto end = [&](qsizetype last) { return starts[size_t(last + 1)] - 1; }; // one past the word
    auto line = [&](qsizetype first, qsizetype last) {
        return text.mid(starts[size_t(first)], end(last) - starts[size_t(first)]);
    };
    auto over = [&](qsizetype first, qsizetype last) {
        return measurer.Width(line(first, last), font) > limit;
    };
    const bool growing = !text.contains(QLatin1String("& "));
    const WidthGuess guess(growing ? text : QString(), font);

    int count = 0;
    qsizetype first = 0;
    for (;;) {
        qsizetype fits = first; // the line's last word, once measured
        if (growing)
            while (fits + 1 < n && guess.Of(starts[size_t(first)], end(fits + 1)) <= limit)
                ++fits;
        bool nextOver = false; // the line first..fits + 1 measured too wide
        while (fits > first && over(first, fits)) {
            --fits;
            nextOver = true;
        }
        // The first word is tested alone like any other; its break has no
        // line before it. A line after a break starts with its word
        // whatever its width.
        if (first == 0 && fits == 0 && over(0, 0))
            ++count;
        qsizetype breaking = fits + 1; // the first word that makes the line too wide, n for none
        if (!nextOver)
            while (breaking < n && !over(first, breaking))
                ++breaking;
        if (breaking >= n) {
            lineDone(line(first, n - 1));
            return count;
        }
        lineDone(line(first, breaking - 1)); // its trailing blank is not drawn
        ++count;
        first = breaking;
    }
}

} // namespace

int CountLineBreaks(const QString& text, int limit, const QFont& font) {
    return Rebuild(text, limit, font, [](const QString&) {});
}

QStringList BreakLines(const QString& text, int limit, const QFont& font) {
    QStringList lines;
    Rebuild(text, limit, font, [&lines](const QString& line) { lines.append(line); });
    return lines;
}

QStringList SplitParagraphs(const QString& text) {
    QStringList paragraphs;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            paragraphs.append(current);
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    paragraphs.append(current);
    return paragraphs;
}

QStringList BreakParagraphLines(const QString& text, int limit, const QFont& font) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    for (const QString& paragraph : SplitParagraphs(text)) {
        if (paragraph.isEmpty())
            lines.append(QString());
        else
            lines += BreakLines(paragraph, limit, font);
    }
    return lines;
}

int CountParagraphLineBreaks(const QString& text, int limit, const QFont& font) {
    if (text.isEmpty())
        return 0;
    return int(BreakParagraphLines(text, limit, font).size()) - 1;
}
