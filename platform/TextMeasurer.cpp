/*
 * Resolves captions into their drawn text and routes width queries through a replaceable measurer,
 * which by default measures in font metrics and converts the pixels to twips.
 */
#include "TextMeasurer.h"

#include "MeasuredWidths.h"
#include "Twips.h"


namespace {
const TextMeasurer* g_current = nullptr;
} // namespace

QString TextMeasurer::DrawnText(const QString& caption) {
    if (!caption.contains(QLatin1Char('&')) && !caption.contains(QLatin1Char('\r')) &&
        !caption.contains(QLatin1Char('\n')))
        return caption; // drawn as it stands, and not copied
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption.at(i);
        // A lone "&" at the end stays as drawn, so "Save&" draws "Save&"; "A&&B" draws "A&B".
        if (c == QLatin1Char('&') && i + 1 < caption.size())
            c = caption.at(++i); // "&x" draws x, "&&" draws "&"
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        out.append(c);
    }
    return out;
}

const TextMeasurer& TextMeasurer::Current() {
    static const FontMetricsMeasurer fontMetrics;
    // The installed measurer wins; the function-local default exists from the first call on.
    return g_current ? *g_current : fontMetrics;
}

void TextMeasurer::SetCurrent(const TextMeasurer* measurer) {
    g_current = measurer;
}

int FontMetricsMeasurer::Width(const QString& caption, const QFont& font) const {
    return Twips::ToTwipsX(MeasuredWidths::Advance(font, DrawnText(caption)));
}
