/*
 * Draws the printer interface with one QPainter on a paged device. Begin binds the device and
 * starts the painter; every drawing call, NewPage and EndDoc do nothing while the painter is
 * inactive, so nothing is drawn before a successful Begin or after EndDoc. Twips become device
 * pixels by dividing by 1440 over the device's logical DPI: at 600 DPI one pixel is 2.4 twips, so
 * 1440 twips land at pixel 600. Font settings are kept in fields and turned into a QFont at each
 * PrintText; the pen is rebuilt at Begin and at each width change.
 */
#include "PaintDevicePrinter.h"

#include "Fonts.h"
#include "PrintPicture.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>

namespace {
const double kTwipsPerInch = 1440.0;
} // namespace

// Ends a painter that is still active when EndDoc was never called.
PaintDevicePrinter::~PaintDevicePrinter() {
    if (m_painter.isActive())
        m_painter.end();
}

bool PaintDevicePrinter::Begin(QPagedPaintDevice* device) {
    m_device = device;
    // On failure the device is forgotten, so the twips-per-pixel getters fall back to 1.0.
    if (!device || !m_painter.begin(device)) {
        m_device = nullptr;
        return false;
    }
    // A draw width set before Begin was only stored, because ApplyPen skips an inactive painter;
    // it takes effect here.
    ApplyPen();
    m_painter.setBrush(Qt::NoBrush);
    return true;
}

void PaintDevicePrinter::SetFontName(const QString& name) {
    m_fontName = name;
}

void PaintDevicePrinter::SetFontSize(double points) {
    m_fontSize = points;
}

void PaintDevicePrinter::SetFontBold(bool bold) {
    m_fontBold = bold;
}

void PaintDevicePrinter::SetDrawWidth(int pixels) {
    m_drawWidth = pixels;
    ApplyPen();
}

QFont PaintDevicePrinter::CurrentFont() const {
    // "Arial" in any letter case goes through Fonts::Arial; any other name builds a plain QFont
    // with the stored size and weight.
    if (m_fontName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return Fonts::Arial(m_fontSize, m_fontBold);
    QFont font(m_fontName);
    font.setPointSizeF(m_fontSize);
    font.setBold(m_fontBold);
    return font;
}

void PaintDevicePrinter::ApplyPen() {
    if (!m_painter.isActive())
        return;
    QPen pen(Qt::black);
    pen.setWidth(m_drawWidth); // device pixels: the painter has no transform
    m_painter.setPen(pen);
}

QPointF PaintDevicePrinter::ToDevice(double x, double y) const {
    return QPointF(x / TwipsPerPixelX(), y / TwipsPerPixelY());
}

double PaintDevicePrinter::TwipsPerPixelX() const {
    return m_device ? kTwipsPerInch / m_device->logicalDpiX() : 1.0;
}

double PaintDevicePrinter::TwipsPerPixelY() const {
    return m_device ? kTwipsPerInch / m_device->logicalDpiY() : 1.0;
}

void PaintDevicePrinter::PrintText(double x, double y, const QString& text) {
    if (!m_painter.isActive() || text.isEmpty())
        return;
    const QFont font = CurrentFont();
    m_painter.setFont(font);
    const QFontMetricsF metrics(font, m_device);
    const QPointF top = ToDevice(x, y);
    // y is the top of the line, so the baseline is moved down by the font's ascent. The ascent is
    // measured for the device, so it is already in device pixels.
    m_painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), text);
}

void PaintDevicePrinter::Line(double x1, double y1, double x2, double y2) {
    if (m_painter.isActive())
        m_painter.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PaintDevicePrinter::Box(double x1, double y1, double x2, double y2) {
    if (m_painter.isActive())
        m_painter.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
}

void PaintDevicePrinter::PaintPicture(const PrintPicture& picture, double x, double y) {
    PaintPictureSized(picture, x, y, picture.Width(), picture.Height());
}

void PaintDevicePrinter::PaintPictureSized(const PrintPicture& picture, double x, double y, double width,
                                           double height) {
    if (m_painter.isActive() && !picture.IsNull())
        picture.Draw(m_painter, QRectF(ToDevice(x, y), ToDevice(x + width, y + height)));
}

void PaintDevicePrinter::NewPage() {
    if (m_painter.isActive())
        m_device->newPage();
}

void PaintDevicePrinter::EndDoc() {
    if (m_painter.isActive())
        m_painter.end();
}
