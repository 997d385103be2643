// Picture loading from bytes: the picture view, the picture put into a view
// from the picture folder, and the printed sheet's picture read the same
// file. The seeds (PNG, JPEG, GIF and BMP) are drawn here and written into
// the corpus folder at the start.

#include "FuzzCheck.h"
#include "ImageView.h"
#include "LoadPictureIntoView.h"
#include "PrintPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <vector>

namespace {

QTemporaryDir* g_Dir = nullptr;
ImageView* g_View = nullptr;

QImage SeedPicture() {
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.fillRect(0, 0, 6, 4, QColor(0xc0, 0x20, 0x20));
    p.fillRect(6, 4, 6, 4, QColor(0x20, 0x20, 0xc0));
    return picture;
}

// A GIF of four colours, its pixels coded without compression: a clear
// code before every second pixel keeps the code table and the code size
// from growing.
QByteArray SeedGif(const QImage& picture) {
    const QRgb colours[4] = {qRgb(255, 255, 255), qRgb(0xc0, 0x20, 0x20), qRgb(0x20, 0x20, 0xc0), qRgb(0, 0, 0)};
    auto word = [](QByteArray& out, int v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    QByteArray gif("GIF89a");
    word(gif, picture.width());
    word(gif, picture.height());
    gif.append(char(0x91)).append('\0').append('\0'); // global table of 4, 2 bits a colour
    for (QRgb c : colours)
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    gif.append(',');
    word(gif, 0);
    word(gif, 0);
    word(gif, picture.width());
    word(gif, picture.height());
    gif.append('\0').append('\2'); // no local table; 2-bit codes, so 3-bit code words

    std::vector<int> codes;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if ((y * picture.width() + x) % 2 == 0)
                codes.push_back(4); // clear
            const QRgb c = picture.pixel(x, y);
            int index = 3;
            for (int k = 0; k < 4; ++k)
                if (colours[k] == c)
                    index = k;
            codes.push_back(index);
        }
    codes.push_back(5); // end
    QByteArray bits;
    int acc = 0, n = 0;
    for (int code : codes) {
        acc |= code << n;
        n += 3;
        while (n >= 8) {
            bits.append(char(acc & 0xff));
            acc >>= 8;
            n -= 8;
        }
    }
    if (n > 0)
        bits.append(char(acc & 0xff));
    for (qsizetype i = 0; i < bits.size(); i += 255) {
        const QByteArray block = bits.mid(i, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

void WriteSeeds(const QString& folder) {
    const QImage picture = SeedPicture();
    picture.save(folder + QStringLiteral("/seed.png"), "PNG");
    picture.save(folder + QStringLiteral("/seed.jpg"), "JPEG");
    picture.save(folder + QStringLiteral("/seed.bmp"), "BMP");
    QFile gif(folder + QStringLiteral("/seed.gif"));
    if (gif.open(QIODevice::WriteOnly))
        gif.write(SeedGif(picture));
    gif.close();
    for (const char* seed : {"seed.png", "seed.jpg", "seed.bmp"})
        FUZZ_CHECK(!QImage(folder + QLatin1Char('/') + QLatin1String(seed)).isNull(), QLatin1String(seed));
    // The GIF is coded by hand: it must read back pixel for pixel.
    FUZZ_CHECK(QImage(gif.fileName()).convertToFormat(QImage::Format_RGB32) == picture, gif.fileName());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv); // lives as long as the process
    g_Dir = new QTemporaryDir();
    g_View = new ImageView();
    if (const char* corpus = FuzzCorpusFolder(*argc, *argv); corpus && QDir(QString::fromLocal8Bit(corpus)).exists())
        WriteSeeds(QString::fromLocal8Bit(corpus));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = g_Dir->filePath(QStringLiteral("picture"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
        file.write(FuzzBytes(data, size));
    }
    const bool loaded = g_View->Load(path);
    const PrintPicture printed = PrintPicture::FromFile(path);
    FUZZ_CHECK(loaded == !printed.IsNull(), QStringLiteral("the view and the sheet disagree on the picture"));

    QString name = QStringLiteral("sub/picture");
    QFile::remove(g_Dir->filePath(QStringLiteral("dummy")));
    const bool put = LoadPictureIntoView(g_View, name, true, QRect(0, 0, 1500, 1500), g_Dir->path() + QLatin1Char('/'));
    FUZZ_CHECK(put == loaded && name == QLatin1String("picture"), name);
    return 0;
}
