#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

// A picture of the program's own, drawn from its SVG by the build and compiled
// in as its pixels, so that showing it costs no drawing at run time: a small
// header (the tag "URVOPIX1", the width and the height as 32-bit numbers of
// the machine's byte order) and then the rows of premultiplied ARGB32 pixels.
// Only the machine that built the program reads it.
class DrawnPicture {
public:
    // The SVG file drawn at its own size on a transparent ground; a null
    // image when it is no SVG picture. The build and the run time draw
    // through here alike.
    static QImage DrawSvg(const QString& path);

    // The pixels of the image, converted to premultiplied ARGB32.
    static QByteArray Encode(const QImage& image);
    // The picture the bytes hold, as an image of its own (a copy); a null
    // image when the bytes are not a whole drawn picture.
    static QImage Decode(QByteArrayView bytes);

    // Where the build puts the drawn form of a picture of the program's own
    // resources (":/urvo/header.svg" gives ":/urvo/drawn/header.pix").
    static QString ResourceFor(const QString& svgResourcePath);
    // The drawn form of that picture, or a null image when the build drew
    // none. The image may read the compiled-in bytes in place.
    static QImage Load(const QString& svgResourcePath);
};
