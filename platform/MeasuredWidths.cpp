#include "MeasuredWidths.h"

#include <QFontMetrics>
#include <QHash>

namespace {
struct FontWidths {
    explicit FontWidths(const QFont& font) : metrics(font), height(metrics.height()) {}
    QFontMetrics metrics;
    int height;
    QHash<QString, int> widths;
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
    if (f.widths.size() >= kTextsPerFont)
        f.widths.clear();
    const int width = f.metrics.horizontalAdvance(text);
    f.widths.insert(text, width);
    return width;
}

int MeasuredWidths::Height(const QFont& font) {
    return For(font).height;
}
