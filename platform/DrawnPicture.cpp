#include "DrawnPicture.h"

#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace {
constexpr char kTag[8] = {'U', 'R', 'V', 'O', 'P', 'I', 'X', '1'};
constexpr qsizetype kHeaderSize = sizeof(kTag) + 2 * sizeof(quint32);
constexpr quint32 kLargestSide = 16384;
} // namespace

QImage DrawnPicture::DrawSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image;
}

QByteArray DrawnPicture::Encode(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 size[2] = {quint32(pixels.width()), quint32(pixels.height())};
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray out;
    out.reserve(kHeaderSize + row * pixels.height());
    out.append(kTag, sizeof(kTag));
    out.append(reinterpret_cast<const char*>(size), sizeof(size));
    for (int y = 0; y < pixels.height(); ++y)
        out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return out;
}

QImage DrawnPicture::Decode(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kTag, sizeof(kTag)) != 0)
        return QImage();
    quint32 size[2];
    std::memcpy(size, bytes.data() + sizeof(kTag), sizeof(size));
    const quint32 width = size[0], height = size[1];
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return QImage();
    const qsizetype row = qsizetype(width) * 4;
    if (bytes.size() != kHeaderSize + row * qsizetype(height))
        return QImage();
    // Copied into an image of its own: the compiled-in bytes need not be
    // aligned for pixels.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    const char* from = bytes.data() + kHeaderSize;
    for (int y = 0; y < image.height(); ++y, from += row)
        std::memcpy(image.scanLine(y), from, size_t(row));
    return image;
}

QString DrawnPicture::ResourceFor(const QString& svgResourcePath) {
    return QStringLiteral(":/urvo/drawn/") + QFileInfo(svgResourcePath).completeBaseName() +
           QStringLiteral(".pix");
}

QImage DrawnPicture::Load(const QString& svgResourcePath) {
    const QResource resource(ResourceFor(svgResourcePath));
    if (!resource.isValid())
        return QImage();
    return Decode(resource.uncompressedData());
}
