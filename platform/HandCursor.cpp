#include "HandCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
QPixmap DrawHand()
{
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);

    // Index finger pointing up, its tip at (8, 0); three bent fingers to the
    // right of it, the thumb to the left, the palm below.
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(6.5, 0.5, 4, 17), 2, 2);     // index finger
    hand.addRoundedRect(QRectF(10.5, 8.5, 3.5, 10), 1.7, 1.7); // middle finger
    hand.addRoundedRect(QRectF(14, 9.5, 3.5, 9), 1.7, 1.7);    // ring finger
    hand.addRoundedRect(QRectF(17.5, 10.5, 3.5, 9), 1.7, 1.7); // little finger
    QPainterPath thumb;
    thumb.moveTo(6.5, 14.5);
    thumb.lineTo(3.5, 12.5);
    thumb.quadTo(1.0, 12.0, 2.0, 15.0);
    thumb.lineTo(6.5, 21.5);
    thumb.closeSubpath();
    hand.addPath(thumb);
    QPainterPath palm;
    palm.moveTo(6.5, 14.5);
    palm.lineTo(21.0, 15.0);
    palm.lineTo(21.0, 23.0);
    palm.lineTo(18.5, 27.5);
    palm.lineTo(9.5, 27.5);
    palm.lineTo(6.5, 21.5);
    palm.closeSubpath();
    hand.addPath(palm);
    const QPainterPath outline = hand.simplified();

    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    // Creases between the bent fingers.
    p.drawLine(QPointF(14, 12), QPointF(14, 16));
    p.drawLine(QPointF(17.5, 13), QPointF(17.5, 16));
    p.end();
    return pix;
}
} // namespace

const QCursor& HandCursor()
{
    static const QCursor cursor(DrawHand(), 8, 0);
    return cursor;
}
