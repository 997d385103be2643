/*
 * Caches measured widths per font. For finds or makes one record per QFont, holding its metrics,
 * its height, widths of whole texts and a Characters cache. Every lookup measures only on a miss.
 * A table that has reached kTextsPerFont entries is emptied before the new width goes in.
 * Characters keeps single UTF-16 units below kUnits by index, other code points by number and
 * longer sequences by text.
 */
#include "MeasuredWidths.h"

#include <QFontMetrics>
#include <QHash>

namespace {
struct FontWidths {
    // The height is read once here, so Height never asks the metrics again.
    explicit FontWidths(const QFont& font) : metrics(font), height(metrics.height()), characters(font) {}
    QFontMetrics metrics;
    int height;
    QHash<QString, int> widths;
    MeasuredWidths::Characters characters;
};

// Kept for the whole run and never destroyed: the fonts' metrics must not be
// released after the application that made them.
FontWidths& For(const QFont& font) {
    static auto* fonts = new QHash<QFont, FontWidths*>;
    FontWidths*& entry = (*fonts)[font];
    if (!entry)
        entry = new FontWidths(font);
    return *entry;
}
} // namespace

int MeasuredWidths::Advance(const QFont& font, const QString& text) {
    if (text.isEmpty())
        return 0;
    FontWidths& f = For(font);
    const auto found = f.widths.constFind(text);
    if (found != f.widths.constEnd())
        return *found;
    // Emptied before the insert, so the table never holds more than kTextsPerFont entries.
    if (f.widths.size() >= kTextsPerFont)
        f.widths.clear();
    const int width = f.metrics.horizontalAdvance(text);
    f.widths.insert(text, width);
    return width;
}

int MeasuredWidths::Height(const QFont& font) {
    return For(font).height;
}

MeasuredWidths::Characters::Characters(const QFont& font) : m_metrics(font) {
    // -1 marks a unit not yet measured, which Measure tests as any value below 0.
    m_units.fill(-1);
}

qreal MeasuredWidths::Characters::Measure(QStringView character) {
    if (character.size() == 1 && character.front().unicode() < kUnits) {
        qreal& advance = m_units[character.front().unicode()];
        if (advance < 0)
            advance = m_metrics.horizontalAdvance(character.front());
        return advance;
    }
    // One code point is kept by its number, a longer sequence by its text.
    const bool pair =
        character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate();
    if (character.size() == 1 || pair) {
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        const auto found = m_codePoints.constFind(codePoint);
        if (found != m_codePoints.constEnd())
            return *found;
        if (m_codePoints.size() >= kTextsPerFont)
            m_codePoints.clear();
        // A surrogate pair is measured as a string, since the QChar overload takes a single unit.
        const qreal advance = pair ? m_metrics.horizontalAdvance(character.toString())
                                   : m_metrics.horizontalAdvance(character.front());
        m_codePoints.insert(codePoint, advance);
        return advance;
    }
    const QString sequence = character.toString();
    const auto found = m_sequences.constFind(sequence);
    if (found != m_sequences.constEnd())
        return *found;
    if (m_sequences.size() >= kTextsPerFont)
        m_sequences.clear();
    const qreal advance = m_metrics.horizontalAdvance(sequence);
    m_sequences.insert(sequence, advance);
    return advance;
}

MeasuredWidths::Characters& MeasuredWidths::CharactersOf(const QFont& font) {
    return For(font).characters;
}
