/*
 * Splits printed text into lines by measured width, and rounds twips to whole twips.
 */
#include "PrintLines.h"

#include "TextMeasurer.h"

#include <cmath>

int WholeTwip(double twips) {
    const long long micro = std::llround(twips * 1e6);
    long long whole = micro / 1000000;
    long long rest = micro % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --whole;
    }
    if (rest > 500000 || (rest == 500000 && (whole % 2) != 0))
        ++whole;
    return int(whole);
}

QStringList PrintWrapLines(const QString& text, int width, const QFont& font) {
    const TextMeasurer& measurer = TextMeasurer::Current();
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // Here the line always ends in a blank, so the candidate is measured with its separating
    // blank. "a  b" splits into "a", "" and "b", and the empty word adds only one more blank.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString candidate = line + words.at(i);
        if (i > 0 && measurer.Width(candidate, font) > width) {
            line.chop(1); // the blank that ends a line prints as nothing
            lines.append(line);
            line = words.at(i);
        } else {
            line = candidate;
        }
        line += QLatin1Char(' ');
    }
    line.chop(1);
    lines.append(line);
    return lines;
}

QStringList PrintCarTypeLines(const QString& value, int width, const QFont& font) {
    const TextMeasurer& measurer = TextMeasurer::Current();
    QStringList lines;
    QString line;
    for (const QString& item : value.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        const QString candidate = line + item;
        // The candidate carries the previous item's comma but not its own, so the width test
        // leaves out the comma that would end the line.
        if (!line.isEmpty() && measurer.Width(candidate, font) > width) {
            lines.append(line);
            line = item.startsWith(QLatin1Char(' ')) ? item.mid(1) : item;
        } else {
            line = candidate;
        }
        line += QLatin1Char(',');
    }
    line.chop(1);
    lines.append(line);
    return lines;
}
