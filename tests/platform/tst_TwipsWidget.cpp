#include "Twips.h"
#include "TwipsWidget.h"

#include <QtTest>

namespace {
// Records each run of its resize routine with the size it saw.
class Probe : public TwipsWidget {
public:
    using TwipsWidget::TwipsWidget;
    QList<QSize> runs;

protected:
    void ResizeLayout() override { runs.append(QSize(Width(), Height())); }
};
} // namespace

class tst_TwipsWidget : public QObject {
    Q_OBJECT
private slots:
    void gettersReturnStoredTwips() {
        Probe w;
        w.Move(1005, 2010, 4000, 2090);
        QCOMPARE(w.Left(), 1005);
        QCOMPARE(w.Top(), 2010);
        QCOMPARE(w.Width(), 4000);  // 266.67 pixels
        QCOMPARE(w.Height(), 2090); // 139.33 pixels
        QCOMPARE(w.geometry(), Twips::ToPixels(1005, 2010, 4000, 2090));
        // Relative moves keep their twips exactly, cycle after cycle.
        for (int i = 0; i < 10; ++i)
            w.LetTop(w.Top() + 5);
        QCOMPARE(w.Top(), 2060);
    }

    void resizeRunsAtOnceEvenWhileHidden() {
        QWidget parent; // never shown
        Probe w(&parent);
        w.LetWidth(3000);
        QCOMPARE(w.runs, QList<QSize>({QSize(3000, 0)}));
        w.LetHeight(700);
        QCOMPARE(w.runs.last(), QSize(3000, 700));
        w.LetLeft(50); // a move is no resize
        w.LetHeight(700);
        QCOMPARE(w.runs.size(), 2);
        w.Move(0, 0, 100, 200); // one step, one run
        QCOMPARE(w.runs.size(), 3);
        // The deferred resize event of Qt does not run it again.
        parent.show();
        QCoreApplication::processEvents();
        QCOMPARE(w.runs.size(), 3);
    }

    void visibleIsTheControlsOwnFlag() {
        QWidget panel; // a panel filled while hidden
        Probe child(&panel);
        QVERIFY(child.Visible());
        QVERIFY(!child.isVisible());
        child.LetVisible(false);
        QVERIFY(!child.Visible());
        child.LetVisible(true);
        QVERIFY(child.Visible());
        child.hide();
        QVERIFY(!child.Visible());
        panel.show();
        QVERIFY(!child.isVisible());
        child.show();
        QVERIFY(child.Visible() && child.isVisible());
        panel.hide();
        QVERIFY(child.Visible());
    }

    void negativeSizesAreStoredButAppliedAsZero() {
        Probe w;
        w.Move(30, 30, -400, -15);
        QCOMPARE(w.Width(), -400);
        QCOMPARE(w.Height(), -15);
        QCOMPARE(w.size(), QSize(0, 0));
    }
};

QTEST_MAIN(tst_TwipsWidget)
#include "tst_TwipsWidget.moc"
