#pragma once

#include <QFont>
#include <QString>

// Measures how wide a caption is when a label draws it on one line: "&x" is
// an access-key mark that draws x only, "&&" draws one "&", and CR and LF
// draw nothing. Every line count and every wrapped label measures through
// the current measurer, so that what is drawn is what was counted.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The width in twips, rounded to a whole twip.
    virtual int Width(const QString& caption, const QFont& font) const = 0;

    // The caption as the label draws it: access-key marks resolved, CR and
    // LF dropped.
    static QString DrawnText(const QString& caption);

    // The measurer in use; the font-metrics one unless a test installed
    // another.
    static const TextMeasurer& Current();
    // Installs a measurer (nullptr: back to the font metrics). The caller
    // keeps it alive while it is installed.
    static void SetCurrent(const TextMeasurer* measurer);
};

// The width of the drawn text in the font's metrics, in whole pixels as a
// label takes it, converted to twips.
class FontMetricsMeasurer : public TextMeasurer {
public:
    int Width(const QString& caption, const QFont& font) const override;
};

// For tests: every drawn character is the same number of twips wide (bold
// fonts as well), so widths can be worked out by hand.
class FixedWidthMeasurer : public TextMeasurer {
public:
    explicit FixedWidthMeasurer(int twipsPerCharacter = 100) : m_twipsPerCharacter(twipsPerCharacter) {}
    int Width(const QString& caption, const QFont&) const override {
        return int(DrawnText(caption).size()) * m_twipsPerCharacter;
    }

private:
    int m_twipsPerCharacter;
};

// Installs a measurer for the lifetime of the guard.
class ScopedTextMeasurer {
public:
    explicit ScopedTextMeasurer(const TextMeasurer& measurer) { TextMeasurer::SetCurrent(&measurer); }
    ~ScopedTextMeasurer() { TextMeasurer::SetCurrent(nullptr); }
    ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
    ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;
};
