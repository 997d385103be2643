/*
 * Checks the twips-to-pixel scale against the primary screen's logical DPI, rounding of values and
 * rectangles at 96 DPI, and how packed colour numbers, plain or listed as system colours, become
 * QColor values.
 */
#include "Twips.h"
#include "VbColor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class tst_TwipsColor : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowScreenDpi()
    {
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
        // A twip is 1/1440 inch, so at 96 DPI a pixel is 15 twips; exact comparison holds because
        // both sides divide the same numbers.
        QCOMPARE(Twips::TwipsPerPixelX(), 1440.0 / dpi);
        QCOMPARE(Twips::TwipsPerPixelY(), 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    }

    void twipsConversion_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        // 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1: the conversion rounds to
        // nearest.
        QTest::newRow("rounds down") << 7 << 0;
        QTest::newRow("rounds half up") << 8 << 1;
        QTest::newRow("menu width") << 2130 << 142;
        QTest::newRow("header") << 9300 << 620;
        // Negatives round alike: -22 / 15 = -1.47 gives -1, -23 / 15 = -1.53 gives -2.
        QTest::newRow("negative") << -15 << -1;
        QTest::newRow("negative rounds") << -22 << -1;
        QTest::newRow("negative half") << -23 << -2;
    }
    void twipsConversion()
    {
        // The rows assume 15 twips per pixel, so on another scale they are skipped, not failed.
        if (Twips::TwipsPerPixelX() != 15.0 || Twips::TwipsPerPixelY() != 15.0)
            QSKIP("screen is not at 96 dpi");
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::ToPixelsX(twips), pixels);
        QCOMPARE(Twips::ToPixelsY(twips), pixels);
        QCOMPARE(Twips::ToTwipsX(pixels), pixels * 15);
        QCOMPARE(Twips::ToTwipsY(pixels), pixels * 15);
    }

    void twipsRect()
    {
        if (Twips::TwipsPerPixelX() != 15.0 || Twips::TwipsPerPixelY() != 15.0)
            QSKIP("screen is not at 96 dpi");
        // Each field converts on its own: 240, 480, 4215 and 135 twips give 16, 32, 281 and 9
        // pixels.
        QCOMPARE(Twips::ToPixels(240, 480, 4215, 135), QRect(16, 32, 281, 9));
        QCOMPARE(Twips::ToPixels(0, 0, 0, 0), QRect(0, 0, 0, 0));
    }

    void colours_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("black") << quint32(0) << QColor(0, 0, 0);
        // The packed number keeps red in the low byte and blue in bits 16 to 23.
        QTest::newRow("red is the low byte") << quint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("green") << quint32(0x00FF00) << QColor(0, 255, 0);
        QTest::newRow("blue is the high byte") << quint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("grey 173,174,173") << VbRGB(173, 174, 173) << QColor(173, 174, 173);
        QTest::newRow("mixed bgr") << quint32(0x00635563) << QColor(0x63, 0x55, 0x63);
        // Rows at 0x80000000 and above are read as the named system colours with fixed values, and
        // one not in the table reads as black.
        QTest::newRow("button face") << quint32(0x8000000F) << QColor(192, 192, 192);
        QTest::newRow("window") << quint32(0x80000005) << QColor(255, 255, 255);
        QTest::newRow("window text") << quint32(0x80000008) << QColor(0, 0, 0);
        QTest::newRow("button text") << quint32(0x80000012) << QColor(0, 0, 0);
        QTest::newRow("highlight") << quint32(0x8000000D) << QColor(0, 0, 128);
        QTest::newRow("highlighted text") << quint32(0x8000000E) << QColor(255, 255, 255);
        QTest::newRow("button shadow") << quint32(0x80000010) << QColor(128, 128, 128);
        QTest::newRow("grey text") << quint32(0x80000011) << QColor(128, 128, 128);
        QTest::newRow("unknown system colour") << quint32(0x800000FF) << QColor(0, 0, 0);
    }
    void colours()
    {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(VbColor(value), expected);
    }

    void vbRgbPacksBgr()
    {
        QCOMPARE(VbRGB(255, 0, 0), quint32(0x0000FF));
        QCOMPARE(VbRGB(0, 0, 255), quint32(0xFF0000));
        QCOMPARE(VbRGB(1, 2, 3), quint32(0x030201));
    }
};

QTEST_MAIN(tst_TwipsColor)
#include "tst_TwipsColor.moc"
