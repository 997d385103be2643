/*
 * Loads pictures to print, raster ones through QImageReader and SVG through a shared QSvgRenderer,
 * and draws either kind stretched into a device rectangle.
 */
#include "PrintPicture.h"

#include "Twips.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

PrintPicture PrintPicture::FromFile(const QString& path) {
    PrintPicture picture;
    QImageReader reader(path);
    // The format comes from the bytes, not from the file name's extension, and EXIF rotation is
    // ignored.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return picture;
    picture.m_image = image;
    // The width in twips is the pixel count times the screen's twips per pixel.
    picture.m_width = image.width() * Twips::TwipsPerPixelX();
    picture.m_height = image.height() * Twips::TwipsPerPixelY();
    picture.m_source = path;
    return picture;
}

PrintPicture PrintPicture::FromSvg(const QString& path, double widthTwips, double heightTwips) {
    PrintPicture picture;
    // Shared, so all copies of the picture use one renderer.
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return picture;
    picture.m_svg = renderer;
    picture.m_width = widthTwips;
    picture.m_height = heightTwips;
    picture.m_source = path;
    return picture;
}

void PrintPicture::Draw(QPainter& painter, const QRectF& target) const {
    // An SVG drawing is drawn in place of any image.
    if (m_svg)
        m_svg->render(&painter, target);
    else if (!m_image.isNull())
        painter.drawImage(target, m_image);
}
