#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>

// The widths and heights the labels take, in whole pixels as QFontMetrics
// gives them, kept per font and text: the screens measure the same few
// captions in the same few fonts again and again (at every font and caption
// change of every label), and shaping a text costs far more than finding it.
// For the GUI thread only.
class MeasuredWidths {
public:
    // QFontMetrics(font).horizontalAdvance(text).
    static int Advance(const QFont& font, const QString& text);
    // QFontMetrics(font).height().
    static int Height(const QFont& font);

    // Texts kept per font; beyond it the font's widths start afresh, so that
    // measuring catalogue texts cannot grow the store without end.
    static constexpr int kTextsPerFont = 4096;

    // The advances of single characters as drawn (a grapheme cluster: a
    // letter with its combining marks, a surrogate pair, an emoji sequence)
    // in fractional pixels, QFontMetricsF(font).horizontalAdvance: what the
    // line counting adds up to guess where a line ends. The characters
    // below U+0300 are kept for the whole run, the others up to
    // kTextsPerFont code points and as many longer sequences, then afresh.
    class Characters {
    public:
        explicit Characters(const QFont& font);
        qreal Advance(QStringView character) {
            if (character.size() == 1 && character[0].unicode() < kUnits &&
                m_units[character[0].unicode()] >= 0)
                return m_units[character[0].unicode()];
            return Measure(character);
        }

    private:
        qreal Measure(QStringView character);

        static constexpr char16_t kUnits = 0x0300; // single UTF-16 units kept by their number
        QFontMetricsF m_metrics;
        std::array<qreal, kUnits> m_units;
        QHash<char32_t, qreal> m_codePoints;
        QHash<QString, qreal> m_sequences;
    };
    static Characters& CharactersOf(const QFont& font);
};
