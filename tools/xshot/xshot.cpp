// xshot <file.png> [<x> <y> <width> <height>]: grabs the X screen named by
// DISPLAY, or the rectangle of it given in screen pixels, into a PNG.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: xshot <file.png> [<x> <y> <width> <height>]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "xshot: no screen\n");
        return 1;
    }
    int area[4] = {0, 0, -1, -1};
    if (argc == 6) {
        for (int i = 0; i < 4; ++i)
            area[i] = std::atoi(argv[2 + i]);
    }
    const QPixmap shot = screen->grabWindow(0, area[0], area[1], area[2], area[3]);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "xshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
