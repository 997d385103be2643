#pragma once

#include <QFont>
#include <QString>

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
};
