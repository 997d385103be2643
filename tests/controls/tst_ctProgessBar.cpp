/*
 * Checks ctProgessBar, a bar laid out in twips that draws tiles with a fore-coloured cover over
 * the unfilled part, and the frmProgress window that hosts one. Every layout figure assumes 15
 * twips per pixel, so initTestCase skips the run at other densities. ShownBar puts a bar on screen
 * so resizes and paints take effect at once, and PaintCounter counts paint events through an event
 * filter, which shows whether SetValue painted inside the call. Later tests cover colours read and
 * written through a PropertyBag, the placement and look of frmProgress, and the single window
 * handed out by Instance and dropped by Unload.
 */
#include "AutoSizeLabel.h"
#include "Twips.h"
#include "VbColor.h"
#include "ctProgessBar.h"
#include "frmProgress.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {
// Green in either byte order, so drawn pixels can be compared with QColor(0, 255, 0).
constexpr quint32 kGreen = 0x00FF00;

// A bar shown on its own, so that resizes take effect at once.
struct ShownBar {
    ctProgessBar bar;
    // Sizes are in twips; the default height of 135 matches the bar on frmProgress.
    explicit ShownBar(int widthTwips, int heightTwips = 135)
    {
        bar.setGeometry(Twips::ToPixels(0, 0, widthTwips, heightTwips));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
    }
};

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int count = 0;
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a paint and 0 for any other event; returning false lets the widget still
        // paint.
        count += event->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

class tst_ctProgessBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // At 96 dpi a pixel is 15 twips, and every pixel figure below, such as 474 pixels for 7110
        // twips, relies on it.
        if (Twips::TwipsPerPixelX() != 15.0 || Twips::TwipsPerPixelY() != 15.0)
            QSKIP("the layout checks assume 96 dpi");
    }

    void creation()
    {
        ctProgessBar bar;
        QCOMPARE(bar.Max(), 100);
        QCOMPARE(bar.Value(), 0);
        QCOMPARE(bar.nTiles(), 1);
        // The first tile starts one pixel, 15 twips, in from the left and top edges.
        QCOMPARE(bar.TileLeft(0), 15);
        QCOMPARE(bar.TileTop(), 15);
        QCOMPARE(bar.TileWidth(), 3210); // 214 x 8 pixels
        QCOMPARE(bar.TileHeight(), 120);
        QCOMPARE(bar.CoverLeft(), 15.0f);
        QCOMPARE(bar.size(), QSize(474, 41)); // 7110 x 615
    }

    void tiling()
    {
        ShownBar shown(4215);
        ctProgessBar& bar = shown.bar;
        QCOMPARE(bar.nTiles(), 2);
        // Tiles are one pixel apart: 15 + 3210 + 15 = 3240, and the third follows at 3240 + 3210 +
        // 15 = 6465.
        QCOMPARE(bar.TileLeft(1), 3240);
        // The cover is the bar width less one pixel, 4215 - 15 = 4200, as tall as a tile.
        QCOMPARE(bar.CoverWidth(), 4200);
        QCOMPARE(bar.CoverHeight(), 120);

        bar.resize(Twips::ToPixelsX(9000), bar.height());
        QCOMPARE(bar.nTiles(), 3); // 3 x 3210 reaches 9000
        QCOMPARE(bar.TileLeft(2), 6465);

        bar.resize(Twips::ToPixelsX(1995), bar.height());
        QCOMPARE(bar.nTiles(), 3); // never removed
        QCOMPARE(bar.CoverWidth(), 1980);
    }

    void coverFollowsValue_data()
    {
        // Expected coverLeft is value / max of the 4215-twip width in single precision: 50/100
        // gives 2107.5, and 25/10 gives 10537.5, beyond the right edge.
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("coverLeft");
        QTest::newRow("start") << 100 << 0 << 0.0f;
        QTest::newRow("half") << 100 << 50 << 2107.5f;
        QTest::newRow("full") << 100 << 100 << 4215.0f;
        QTest::newRow("past the end") << 10 << 25 << 10537.5f;
        QTest::newRow("max 1") << 1 << 1 << 4215.0f;
        QTest::newRow("third, single precision") << 3 << 1 << 4215.0f / 3.0f;
    }
    void coverFollowsValue()
    {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(float, coverLeft);
        ShownBar shown(4215);
        shown.bar.SetMax(max);
        shown.bar.SetValue(value);
        QCOMPARE(shown.bar.Max(), max);
        QCOMPARE(shown.bar.Value(), value); // stored unchanged
        // QCOMPARE on floats allows a small relative difference, so 4215.0f / 3.0f matches
        // regardless of the order the bar computes it in.
        QCOMPARE(shown.bar.CoverLeft(), coverLeft);
    }

    void maxBelowOneLeavesCover()
    {
        ShownBar shown(4215);
        ctProgessBar& bar = shown.bar;
        bar.SetValue(20);
        const float before = bar.CoverLeft();
        // A max of 0 or below is expected to leave the cover where the last valid max put it,
        // while the value is still stored.
        bar.SetMax(0);
        bar.SetValue(5);
        QCOMPARE(bar.Value(), 5);
        QCOMPARE(bar.CoverLeft(), before);
        bar.SetMax(-3);
        QCOMPARE(bar.CoverLeft(), before);
    }

    void drawnShare()
    {
        ShownBar shown(4215);
        ctProgessBar& bar = shown.bar;
        bar.SetForeColor(kGreen);
        bar.SetBackColor(0x8000000F);
        const QColor green(0, 255, 0);
        // Row 4 lies inside the tile band, which starts 1 pixel down and is 8 pixels tall (120
        // twips).
        const int y = 4;

        bar.SetValue(0); // the cover hides the row
        QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(5, y), green);
        QCOMPARE(image.pixelColor(200, y), green);

        bar.SetValue(50); // left half filled
        image = bar.grab().toImage();
        QVERIFY(image.pixelColor(5, y) != green);
        QVERIFY(image.pixelColor(135, y) != green);
        // At 50 the cover starts near 2107.5 twips, about pixel 140, so pixel 135 shows tile and
        // 145 shows cover.
        QCOMPARE(image.pixelColor(145, y), green);

        bar.SetValue(150); // past the end: every tile shows
        image = bar.grab().toImage();
        // Sampled every 20 pixels, keeping off the outermost pixel on each side.
        for (int x = 1; x < bar.width() - 1; x += 20)
            QVERIFY(image.pixelColor(x, y) != green);
    }

    // A long list sets many more values than the bar has pixels: the bar is
    // painted at once for every value that moves the drawn cover and for no
    // other, and it ends as a bar painted at the last value.
    void paintsOnlyWhenTheCoverMoves()
    {
        ShownBar shown(4215);
        ctProgessBar& bar = shown.bar;
        bar.SetForeColor(kGreen);
        bar.SetMax(1000);
        bar.SetValue(0);
        // Flushes paints queued by showing and the first value, so the counter starts from a
        // settled bar.
        QCoreApplication::processEvents();
        PaintCounter paints(&bar);
        int moves = 0;
        // The drawn cover is tracked in whole pixels: the rounded twip position converted to
        // pixels. A value that stays within the same pixel must add no paint.
        int drawnLeft = Twips::ToPixelsX(int(std::lround(bar.CoverLeft())));
        for (int value = 1; value <= 1000; ++value) {
            bar.SetValue(value);
            const int left = Twips::ToPixelsX(int(std::lround(bar.CoverLeft())));
            moves += left != drawnLeft;
            drawnLeft = left;
            QCOMPARE(paints.count, moves); // painted inside the setter
        }
        // 1000 steps spread over about 281 pixels (4215 / 15), so the moves count must lie between
        // 200 and 1000.
        QVERIFY(moves > 200 && moves < 1000);

        ShownBar fresh(4215);
        fresh.bar.SetForeColor(kGreen);
        fresh.bar.SetMax(1000);
        fresh.bar.SetValue(1000);
        // A bar set straight to 1000 must match pixel for pixel, so skipped paints leave no stale
        // drawing.
        QCOMPARE(bar.grab().toImage(), fresh.bar.grab().toImage());
    }

    void extremeValuesAreDrawn()
    {
        // The stored position stays as computed; drawing holds it within the bar.
        ShownBar shown(4215);
        ctProgessBar& bar = shown.bar;
        bar.SetForeColor(kGreen);
        bar.SetMax(1);
        bar.SetValue(std::numeric_limits<qint32>::max());
        // With max 1 the position is value × 4215 twips, about 9e12 for the int maximum, yet pixel
        // 100 must not show the cover colour.
        QVERIFY(bar.CoverLeft() > 1e12f);
        QImage image = bar.grab().toImage();
        QVERIFY(image.pixelColor(100, 4) != QColor(0, 255, 0));
        bar.SetValue(std::numeric_limits<qint32>::min());
        QVERIFY(bar.CoverLeft() < -1e12f);
        image = bar.grab().toImage();
        QVERIFY(image.pixelColor(100, 4) != QColor(0, 255, 0));
    }

    void storedColours()
    {
        ctProgessBar bar;
        PropertyBag bag;
        bag.WriteProperty("BackColor", QVariant::fromValue<quint32>(0x00112233));
        bag.WriteProperty("ForeColor", QVariant::fromValue<quint32>(0x80000010));
        bar.ReadProperties(bag);
        // Colours are stored as raw values, including ones with the top bit set.
        QCOMPARE(bar.BackColor(), quint32(0x00112233));
        QCOMPARE(bar.ForeColor(), quint32(0x80000010));

        PropertyBag bad; // an unreadable value is skipped, the other still read
        bad.WriteProperty("BackColor", QStringLiteral("not a colour"));
        bad.WriteProperty("ForeColor", QVariant::fromValue<quint32>(kGreen));
        // Each property is read on its own, so the unreadable BackColor keeps 0x00112233 while
        // ForeColor still changes.
        bar.ReadProperties(bad);
        QCOMPARE(bar.BackColor(), quint32(0x00112233));
        QCOMPARE(bar.ForeColor(), kGreen);

        PropertyBag out;
        bar.WriteProperties(out);
        // Exactly these two names, in this order, are expected to be written.
        QCOMPARE(out.Names(), QStringList({"BackColor", "ForeColor"}));
        QCOMPARE(out.ReadProperty("ForeColor").toUInt(), kGreen);
    }

    void progressWindow()
    {
        // The rectangle is the main window's, in twips; the form centres itself on it.
        frmProgress w(QRect(1000, 2000, 12000, 9000));
        QCOMPARE(w.windowTitle(), QString(" URVO  : : :  Halvorn-Stede Accessories"));
        QCOMPARE(w.size(), QSize(314, 75)); // 4710 x 1125
        // Disabled and shown as a tool window without close or minimise/maximise buttons.
        QVERIFY(!w.isEnabled());
        QVERIFY(w.windowFlags() & Qt::Tool);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(240, 240, 240));

        QCOMPARE(w.Label1->Caption(), QString("Please wait"));
        QCOMPARE(w.Label1->pos(), QPoint(16, 12));
        QCOMPARE(w.Label1->font().pointSizeF(), 8.25);
        QVERIFY(w.Label1->Transparent());
        QCOMPARE(w.Label2->Caption(), QString("loading"));
        QCOMPARE(w.Label2->geometry(), Twips::ToPixels(240, 720, 4215, 205));
        QCOMPARE(w.Label2->Alignment(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(w.ctProgessBar1->geometry(), Twips::ToPixels(240, 480, 4215, 135));
        QCOMPARE(w.ctProgessBar1->BackColor(), quint32(0x8000000F));
        QCOMPARE(w.ctProgessBar1->ForeColor(), quint32(0x8000000F));
        QCOMPARE(w.ctProgessBar1->Max(), 100);
        QCOMPARE(w.ctProgessBar1->Value(), 0);

        // Centred over the main window: 1000 + (12000 - 4710) / 2 = 4645 twips.
        QCOMPARE(w.pos(), QPoint(310, 396));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Shown at 4215 twips, the bar has grown to two tiles, as in tiling.
        QCOMPARE(w.ctProgessBar1->nTiles(), 2);
        // The disabled window does not grey its texts.
        const QImage text = w.grab(w.Label1->geometry()).toImage();
        int darkest = 255;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                darkest = qMin(darkest, qGray(text.pixel(x, y)));
        // Every pixel of Label1's area is scanned; a darkest grey under 60 shows the text is drawn
        // dark, not in a lighter disabled shade.
        QVERIFY(darkest < 60);
    }

    void progressWindowPartlyOffScreen()
    {
        // Same centring with negative origins: -6000 + 3645 = -2355 and -3000 + 3937.5 = 937.5
        // twips, with no pull back onto the screen.
        frmProgress w(QRect(-6000, -3000, 12000, 9000));
        QCOMPARE(w.pos(), QPoint(-157, 63)); // -2355, 937.5 twips
    }

    void singleInstance()
    {
        QRect main(0, 0, 12000, 9000);
        // Instance reads the main rectangle through this callable; capturing main by reference
        // lets the test move it between calls.
        auto where = [&] { return main; };
        QCOMPARE(frmProgress::Existing(), nullptr);
        frmProgress* first = frmProgress::Instance(where);
        QCOMPARE(frmProgress::Existing(), first);
        first->ctProgessBar1->SetMax(40);
        first->ctProgessBar1->SetValue(7);
        main.moveLeft(3000); // the kept window stays where it is
        QCOMPARE(frmProgress::Instance(where), first);
        // Still centred on the first rectangle: 3645 / 15 = 243 and 3937.5 / 15 = 262.5, rounded
        // to 263.
        QCOMPARE(first->pos(), QPoint(243, 263));
        QCOMPARE(first->ctProgessBar1->Value(), 7);

        frmProgress::Unload();
        QCOMPARE(frmProgress::Existing(), nullptr);
        frmProgress* fresh = frmProgress::Instance(where);
        QCOMPARE(fresh->ctProgessBar1->Max(), 100);
        QCOMPARE(fresh->ctProgessBar1->Value(), 0);
        // A new window reads the moved rectangle, 3000 + 3645 = 6645 twips or 443 pixels, and
        // starts at max 100, value 0.
        QCOMPARE(fresh->pos(), QPoint(443, 263));
        delete fresh; // closing it some other way also forgets it
        QCOMPARE(frmProgress::Existing(), nullptr);
        frmProgress::Unload(); // nothing to do
    }
};

// QTEST_MAIN creates the application object these widgets need.
QTEST_MAIN(tst_ctProgessBar)
#include "tst_ctProgessBar.moc"
