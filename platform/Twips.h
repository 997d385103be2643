#pragma once

#include <QRect>

// Lengths of the screens are given in twips (1440 per inch). This is the one
// place where they become pixels: 15 twips per pixel at 96 dpi, otherwise
// from the logical dpi of the primary screen.
namespace Twips {
double TwipsPerPixelX();
double TwipsPerPixelY();
int ToPixelsX(int twips); // rounded to the nearest pixel
int ToPixelsY(int twips);
int ToTwipsX(int px);
int ToTwipsY(int px);
QRect ToPixels(int left, int top, int width, int height); // twips -> pixel rect
} // namespace Twips
