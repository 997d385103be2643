#pragma once

#include "PrinterObject.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

// The drawing half of a real printer: a painter on a paged device, with
// twips turned into device pixels at the device's resolution. Subclasses
// open the device in SetScaleTwips and hand it to Begin.
class PaintDevicePrinter : public PrinterObject {
public:
    ~PaintDevicePrinter() override;

    void SetFontName(const QString& name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool bold) override;
    void SetDrawWidth(int pixels) override;

    void PrintText(double x, double y, const QString& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Box(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const PrintPicture& picture, double x, double y) override;
    void PaintPictureSized(const PrintPicture& picture, double x, double y, double width,
                           double height) override;

    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;

    void NewPage() override;
    void EndDoc() override;

protected:
    // Starts painting on the device; false when the painter cannot begin.
    bool Begin(QPagedPaintDevice* device);

private:
    QPointF ToDevice(double x, double y) const;
    QFont CurrentFont() const;
    void ApplyPen();

    QPagedPaintDevice* m_device = nullptr;
    QPainter m_painter;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 9;
    bool m_fontBold = false;
    int m_drawWidth = 1;
};
