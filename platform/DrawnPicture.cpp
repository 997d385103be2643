/*
 * Draws an SVG into premultiplied ARGB32 pixels, stores them as a tagged header plus raw rows
 * (Encode), and reads that form back (Decode, Load). SizeOf guards every read. The bytes must
 * start with the tag, give sides from 1 to kLargestSide, and be exactly as long as the header and
 * rows. Load finds the stored form by the SVG's base name. It either points an image at the
 * compiled-in bytes or makes a copy through Decode.
 */
#include "DrawnPicture.h"

#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace {
constexpr char kTag[8] = {'U', 'R', 'V', 'O', 'P', 'I', 'X', '1'};
// The tag's eight bytes plus the two 32-bit sides: 16 bytes in all.
constexpr qsizetype kHeaderSize = sizeof(kTag) + 2 * sizeof(quint32);
constexpr quint32 kLargestSide = 16384;
} // namespace

QImage DrawnPicture::DrawSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined bytes, so it is cleared to transparent before the SVG is drawn
    // over it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image;
}

QByteArray DrawnPicture::Encode(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 size[2] = {quint32(pixels.width()), quint32(pixels.height())};
    // Each ARGB32 pixel is four bytes and its scan line carries no padding, so the rows are
    // appended back to back.
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray out;
    out.reserve(kHeaderSize + row * pixels.height());
    out.append(kTag, sizeof(kTag));
    out.append(reinterpret_cast<const char*>(size), sizeof(size));
    for (int y = 0; y < pixels.height(); ++y)
        out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return out;
}

namespace {
// The picture's size when the bytes are a whole drawn picture, else an empty size.
QSize SizeOf(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kTag, sizeof(kTag)) != 0)
        return QSize();
    quint32 size[2];
    std::memcpy(size, bytes.data() + sizeof(kTag), sizeof(size));
    const quint32 width = size[0], height = size[1];
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return QSize();
    // For example, a 2 by 3 picture must be exactly 16 + 2*4*3 = 40 bytes; truncated or padded
    // data is refused.
    if (bytes.size() != kHeaderSize + qsizetype(width) * 4 * qsizetype(height))
        return QSize();
    return QSize(int(width), int(height));
}
} // namespace

QImage DrawnPicture::Decode(QByteArrayView bytes) {
    const QSize size = SizeOf(bytes);
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Null when the memory for the image cannot be had.
    if (image.isNull())
        return QImage();
    const qsizetype row = qsizetype(size.width()) * 4;
    const char* from = bytes.data() + kHeaderSize;
    for (int y = 0; y < image.height(); ++y, from += row)
        std::memcpy(image.scanLine(y), from, size_t(row));
    return image;
}

QString DrawnPicture::ResourceFor(const QString& svgResourcePath) {
    // completeBaseName drops only the last suffix, so ":/urvo/a.b.svg" maps to
    // ":/urvo/drawn/a.b.pix".
    return QStringLiteral(":/urvo/drawn/") + QFileInfo(svgResourcePath).completeBaseName() +
           QStringLiteral(".pix");
}

QImage DrawnPicture::Load(const QString& svgResourcePath) {
    const QResource resource(ResourceFor(svgResourcePath));
    if (!resource.isValid())
        return QImage();
    // Stored uncompressed, the compiled-in pixels are read where they lie, for
    // the whole run, when they are aligned for pixels; otherwise the picture
    // is a copy of its own.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const QByteArrayView bytes(resource.data(), resource.size());
        const QSize size = SizeOf(bytes);
        const uchar* pixels = resource.data() + kHeaderSize;
        // Only a valid size and a pixel start aligned for 32-bit reads qualify; otherwise, or for
        // compressed data, Decode makes a copy.
        if (!size.isEmpty() && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
            return QImage(pixels, size.width(), size.height(), qsizetype(size.width()) * 4,
                          QImage::Format_ARGB32_Premultiplied);
    }
    // uncompressedData gives the plain bytes for compressed resources too, and Decode validates
    // and copies them.
    return Decode(resource.uncompressedData());
}
