#include "LineBreaks.h"

#include "TextMeasurer.h"

namespace {

// Runs the word-by-word rebuild; every line that ends is handed to
// lineDone, and the count of breaks is returned.
template <typename LineDone>
int Rebuild(const QString& text, int limit, const QFont& font, LineDone lineDone) {
    if (text.isEmpty())
        return 0;
    const TextMeasurer& measurer = TextMeasurer::Current();
    const QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString twin;
    int count = 0;
    bool first = true;
    for (const QString& word : words) {
        const qsizetype lineLength = twin.size(); // the line before this word, trailing blank included
        twin += word;
        if (measurer.Width(twin, font) > limit) {
            // The line before the word ends; its trailing blank is not drawn.
            // The first word's break has no line before it.
            if (!first)
                lineDone(twin.left(qMax<qsizetype>(0, lineLength - 1)));
            twin = word;
            ++count;
        }
        twin += QLatin1Char(' ');
        first = false;
    }
    twin.chop(1);
    lineDone(twin);
    return count;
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
