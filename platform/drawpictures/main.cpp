// urvo_draw_pictures OUTPUT_FOLDER SVG...: draws each SVG at its own size, as
// the program would at run time, and writes its pixels to
// OUTPUT_FOLDER/<name>.pix for the program's resources.

#include "DrawnPicture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: urvo_draw_pictures OUTPUT_FOLDER SVG...\n");
        return 2;
    }
    for (const QString& svg : args.mid(2)) {
        const QImage image = DrawnPicture::DrawSvg(svg);
        if (image.isNull()) {
            std::fprintf(stderr, "urvo_draw_pictures: %s is no SVG picture\n", qPrintable(svg));
            return 1;
        }
        QSaveFile out(args.at(1) + QLatin1Char('/') + QFileInfo(svg).completeBaseName() +
                      QStringLiteral(".pix"));
        if (!out.open(QIODevice::WriteOnly) || out.write(DrawnPicture::Encode(image)) < 0 || !out.commit()) {
            std::fprintf(stderr, "urvo_draw_pictures: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
