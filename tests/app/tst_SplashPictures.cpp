/*
 * Checks the splash screen's two SVG pictures against the boxes the splash gives them, and the
 * version line it shows.
 */
#include "Twips.h"
#include "Version.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

class tst_SplashPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesHaveTheirBoxSize_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("entry picture") << ":/urvo/splashEntry.svg" << 9900 << 3015;
        QTest::newRow("logo") << ":/urvo/splashLogo.svg" << 2625 << 885;
    }
    void picturesHaveTheirBoxSize() {
        QFETCH(QString, picture);
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        // At 15 twips a pixel, 9900 x 3015 twips is 660 x 201 pixels, and 2625 x 885 is 175 x 59.
        QSvgRenderer renderer(picture);
        QVERIFY(renderer.isValid());
        // Drawn at 15 twips a pixel, the box the splash gives the picture.
        QCOMPARE(renderer.defaultSize(), QSize(widthTwips / 15, heightTwips / 15));

        // Opaque all over: the picture covers its box on the frame.
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        const int w = image.width();
        const int h = image.height();
        // Four points, each two pixels in from the middle of an edge, must be fully opaque.
        for (const QPoint& at :
             {QPoint(w / 2, 2), QPoint(w / 2, h - 3), QPoint(2, h / 2), QPoint(w - 3, h / 2)})
            QCOMPARE(qAlpha(image.pixel(at)), 255);
    }

    void versionLineNamesTheProjectVersion() {
        // The version line is the project name followed by the build's project version.
        QCOMPARE(VersionLine(), QString("URVO " URVO_PROJECT_VERSION));
    }
};

QTEST_MAIN(tst_SplashPictures)
#include "tst_SplashPictures.moc"
