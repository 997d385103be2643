#include "LineBreaks.h"

#include "TextMeasurer.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QHash>

#include <vector>

namespace {

// Where a line of the text would end by the widths of its characters alone,
// in twips: a guess, since the widths of a whole line are not quite the sum
// of its characters' (kerning, rounding to whole pixels).
class WidthGuess {
public:
    WidthGuess(const QString& text, const QFont& font) : m_prefix(text.size() + 1) {
        const QFontMetricsF metrics(font);
        QHash<char16_t, qreal> widths;
        m_prefix[0] = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            auto it = widths.constFind(c);
            if (it == widths.cend())
                it = widths.insert(c, metrics.horizontalAdvance(QChar(c)) * Twips::TwipsPerPixelX());
            m_prefix[i + 1] = m_prefix[i] + it.value();
        }
    }
    // The guessed width of the characters from..to (to excluded).
    qreal Of(qsizetype from, qsizetype to) const { return m_prefix[to] - m_prefix[from]; }

private:
    std::vector<qreal> m_prefix;
};

// Runs the word-by-word rebuild; every line that ends is handed to
// lineDone, and the count of breaks is returned.
//
// A line ends before the first word that makes it, measured whole, wider
// than the limit. A line only grows wider as words are added, so that word
// is found by guessing the line's end from its characters' widths and
// stepping from there until the line up to the word before fits and the
// line with the word does not: at most a few measurements a line, where
// the guess is too close to the limit to tell, not one for every word.
template <typename LineDone>
int Rebuild(const QString& text, int limit, const QFont& font, LineDone lineDone) {
    if (text.isEmpty())
        return 0;
    const TextMeasurer& measurer = TextMeasurer::Current();
    const QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const qsizetype n = words.size();
    std::vector<qsizetype> starts(size_t(n) + 1); // where each word starts; one past the end last
    for (qsizetype i = 0; i < n; ++i)
        starts[size_t(i + 1)] = starts[size_t(i)] + words[i].size() + 1;
    auto end = [&](qsizetype last) { return starts[size_t(last + 1)] - 1; }; // one past the word
    auto line = [&](qsizetype first, qsizetype last) {
        return text.mid(starts[size_t(first)], end(last) - starts[size_t(first)]);
    };
    const WidthGuess guess(text, font);
    // In the font's own metrics, a line whose guessed width is far enough
    // from the limit is not measured: kerning and rounding move a line's
    // width by a pixel or two and a little for each pair of letters, never
    // by this much. Access-key marks and line ends draw otherwise than
    // their characters, so a text with them is always measured.
    const bool sure = dynamic_cast<const FontMetricsMeasurer*>(&measurer) && !text.contains(QLatin1Char('&')) &&
                      !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
    auto over = [&](qsizetype first, qsizetype last) {
        if (sure) {
            const qreal guessed = guess.Of(starts[size_t(first)], end(last));
            const qreal margin = 3 * Twips::TwipsPerPixelX() + guessed / 50;
            if (guessed + margin <= limit)
                return false;
            if (guessed - margin > limit)
                return true;
        }
        return measurer.Width(line(first, last), font) > limit;
    };

    int count = 0;
    // The first word is tested alone like any other; its break has no line
    // before it.
    if (over(0, 0))
        ++count;
    qsizetype first = 0;
    for (;;) {
        qsizetype fits = first;
        while (fits + 1 < n && guess.Of(starts[size_t(first)], end(fits + 1)) <= limit)
            ++fits;
        qsizetype breaking = fits + 1; // the first word that makes the line too wide, n for none
        while (breaking - 1 > first && over(first, breaking - 1))
            --breaking;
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
