/*
 * Converts between twips and pixels through the primary screen's logical dpi, asked afresh on
 * every call, falling back to 96 dpi without an application, a screen or a positive dpi.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double Dpi(bool horizontal)
{
    if (QGuiApplication::instance()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
            if (dpi > 0)
                return dpi;
        }
    }
    return 96.0;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

namespace Twips {
double TwipsPerPixelX() { return 1440.0 / Dpi(true); }
double TwipsPerPixelY() { return 1440.0 / Dpi(false); }
// At 96 dpi, 4000 twips give 266.67 and round to 267 pixels; ToTwipsX(267) gives 4005 back.
int ToPixelsX(int twips) { return Round(twips / TwipsPerPixelX()); }
int ToPixelsY(int twips) { return Round(twips / TwipsPerPixelY()); }
int ToTwipsX(int px) { return Round(px * TwipsPerPixelX()); }
int ToTwipsY(int px) { return Round(px * TwipsPerPixelY()); }
QRect ToPixels(int left, int top, int width, int height)
{
    return QRect(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
}
} // namespace Twips
