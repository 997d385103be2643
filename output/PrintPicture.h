#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

// A picture to print: a raster picture or a vector drawing, with its natural
// size in twips (the size at which it prints unscaled).
class PrintPicture {
public:
    PrintPicture() = default;

    // A picture file, read as the picture view reads it (format from the
    // content, first frame, no rotation by its EXIF data). Its natural size
    // is its size in screen pixels. A null picture when it cannot be read.
    static PrintPicture FromFile(const QString& path);
    // A vector drawing (SVG) with the natural size given; a null picture
    // when it cannot be read.
    static PrintPicture FromSvg(const QString& path, double widthTwips, double heightTwips);

    bool IsNull() const { return m_image.isNull() && !m_svg; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    // The file or resource the picture came from.
    QString Source() const { return m_source; }

    // Draws the picture stretched into target (device units).
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    QImage m_image;
    std::shared_ptr<QSvgRenderer> m_svg;
    double m_width = 0;
    double m_height = 0;
    QString m_source;
};
