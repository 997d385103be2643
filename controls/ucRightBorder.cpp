/*
 * Paints a flat grey strip with two one-pixel vertical lines, a dark one at the left edge and a
 * light one 375 twips in. Both lines are recomputed from the current height, so they always span
 * the whole strip.
 */
#include "ucRightBorder.h"

#include "Twips.h"
#include "VbColor.h"

#include <QPainter>

ucRightBorder::ucRightBorder(QWidget* parent)
    : TwipsWidget(parent)
{
    Move(0, 0, 391, 3000);
}

// The lines follow every resize: both run the full height H.
ucRightBorder::Line ucRightBorder::Line1() const { return {0, 0, Twips::ToTwipsY(height()), VbRGB(99, 101, 99)}; }
ucRightBorder::Line ucRightBorder::Line2() const { return {375, 0, Twips::ToTwipsY(height()), VbRGB(206, 206, 206)}; }

void ucRightBorder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor(VbRGB(173, 174, 173)));
    for (const Line& l : {Line1(), Line2()}) {
        const int x = Twips::ToPixelsX(l.x);
        p.fillRect(QRect(x, Twips::ToPixelsY(l.y1), 1, Twips::ToPixelsY(l.y2 - l.y1)), VbColor(l.color));
    }
}
