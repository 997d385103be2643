#include "Fonts.h"

namespace Fonts {
QFont Arial(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont Default() { return Arial(8.25); }
} // namespace Fonts
