#include "Scroller.h"
#include "Twips.h"

#include <QScrollBar>
#include <QtTest>

// The scrolling container: its range follows the held frame's twips after
// Refresh, and ScrollValue is per mille of that range (0 top, 1000 bottom).
class tst_Scroller : public QObject {
    Q_OBJECT
private slots:
    void valueIsPerMilleOfTheRange_data() {
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedPixels"); // surface offset, -1 = bottom of range
        QTest::addColumn<int>("readBack");
        QTest::newRow("1000 is the bottom") << 12000 << 1000 << -1 << 1000;
        QTest::newRow("0 is the top") << 12000 << 0 << 0 << 0;
        QTest::newRow("above 1000 is the bottom") << 12000 << 5000 << -1 << 1000;
        QTest::newRow("frame shorter than the container: nothing to scroll") << 3000 << 1000 << 0 << 0;
    }
    void valueIsPerMilleOfTheRange() {
        QFETCH(int, frameHeight);
        QFETCH(int, value);
        QFETCH(int, expectedPixels);
        QFETCH(int, readBack);

        Scroller s;
        s.Move(0, 0, 6000, 4500);
        auto* frame = new TwipsWidget;
        s.Hold(frame);
        frame->Move(0, 0, 5000, frameHeight);
        s.show();
        s.LetScrollValue(value);

        const int range = std::max(0, Twips::ToPixelsY(frameHeight) - Twips::ToPixelsY(4500));
        QCOMPARE(s.VerticalBar()->maximum(), range);
        QCOMPARE(s.VerticalBar()->isVisible(), range > 0);
        QCOMPARE(frame->parentWidget()->y(), -(expectedPixels < 0 ? range : expectedPixels));
        QCOMPARE(s.ScrollValue(), readBack);
    }

    // The value written right after the frame grew applies to the new range,
    // also without a Refresh in between.
    void rangeIsBroughtUpToDateBeforeTheValue() {
        Scroller s;
        s.Move(0, 0, 6000, 4500);
        auto* frame = new TwipsWidget;
        s.Hold(frame);
        frame->Move(0, 0, 5000, 4000);
        s.Refresh();
        QCOMPARE(s.VerticalBar()->maximum(), 0);
        frame->LetHeight(9000);
        s.LetScrollValue(1000);
        QCOMPARE(s.VerticalBar()->maximum(), Twips::ToPixelsY(9000) - Twips::ToPixelsY(4500));
        QCOMPARE(s.VerticalBar()->value(), s.VerticalBar()->maximum());

        // Shrinking the frame and refreshing clamps the position to the top.
        frame->LetHeight(3000);
        s.Refresh();
        QCOMPARE(s.VerticalBar()->value(), 0);
        QVERIFY(!s.VerticalBar()->isVisibleTo(&s));
    }
};

QTEST_MAIN(tst_Scroller)
#include "tst_Scroller.moc"
