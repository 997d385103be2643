/*
 * Drives the tab control through mouse clicks and host calls, checking which of them emit the
 * switching signals and in what order, that pages fill the control below the tab row, and the
 * colour of the drawn frame.
 */
#include "TabControl.h"
#include "Twips.h"

#include <QSignalSpy>
#include <QtTest>

class tst_TabControl : public QObject {
    Q_OBJECT
private slots:
    void userSwitchNotifiesTwiceHostSwitchNever() {
        QWidget window;
        window.resize(600, 400);
        TabControl tabs(&window);
        tabs.Move(240, 240, 7000, 4000);
        QWidget* page1 = tabs.AddTab("Range group");
        QWidget* page2 = tabs.AddTab("Part numbers");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Tabs are counted from 1: the first tab added is current once shown, and only its page is
        // visible.
        QCOMPARE(tabs.CurrentTab(), 1);
        QVERIFY(page1->isVisible() && !page2->isVisible());

        QStringList order;
        // Each handler records the current tab as it runs, so the log shows TabSwitching comes
        // before the change and TabSwitched after it.
        connect(&tabs, &TabControl::TabSwitching, this, [&](int index) {
            order << QString("switching to %1, current %2").arg(index).arg(tabs.CurrentTab());
        });
        connect(&tabs, &TabControl::TabSwitched, this,
                [&] { order << QString("switched, current %1").arg(tabs.CurrentTab()); });

        // The centre of TabRect is used as a click point on the control, so the click lands on
        // that tab.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(2).center());
        QCOMPARE(order, QStringList({"switching to 2, current 1", "switched, current 2"}));
        QVERIFY(page2->isVisible() && !page1->isVisible());

        // A click on the current tab is no switch.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(2).center());
        QCOMPARE(order.size(), 2);

        // The host's own choice notifies nothing.
        tabs.SetCurrentTab(1);
        QCOMPARE(order.size(), 2);
        QVERIFY(page1->isVisible());

        // Two user clicks after the host's switch are both reported, in order, with the current
        // tab read at each signal.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(2).center());
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(1).center());
        QCOMPARE(order.mid(2), QStringList({"switching to 2, current 1", "switched, current 2",
                                            "switching to 1, current 2", "switched, current 1"}));
    }

    void pagesFillTheControlBelowALowTabRow() {
        TabControl tabs;
        tabs.Move(0, 0, 6000, 3000);
        QWidget* page = tabs.AddTab("Search results");
        // Tab row and borders take at most 20 pixels of the height.
        QVERIFY(tabs.height() - page->height() <= 20);
        QCOMPARE(page->y() + page->height() + TabControl::BorderPx, tabs.height());
        tabs.LetHeight(4000); // also while hidden
        // The page height is the control's height in pixels less the tab row and the border,
        // recomputed by LetHeight although the control was never shown.
        QCOMPARE(page->height(), Twips::ToPixelsY(4000) - TabControl::TabRowHeightPx - TabControl::BorderPx);
        tabs.SetTabCaption(1, "Results");
        QCOMPARE(tabs.TabCaption(1), QString("Results"));
        // A caption asked for past the last tab, or the page at index 0, gives an empty result
        // instead of failing.
        QCOMPARE(tabs.TabCaption(3), QString());
        QVERIFY(tabs.Page(0) == nullptr);
    }

    // The frame in the blue the screens store as 0x008C5F3C: RGB(60, 95, 140).
    void frameInTheScreensBlue() {
        TabControl tabs;
        tabs.Move(0, 0, 3000, 1500);
        tabs.AddTab("Product");
        const QImage image = tabs.grab().toImage();
        const QColor blue(60, 95, 140);
        QCOMPARE(image.pixelColor(0, image.height() / 2), blue);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), blue);
        QCOMPARE(image.pixelColor(tabs.TabRect(1).center().x(), 0), blue);
    }
};

QTEST_MAIN(tst_TabControl)
#include "tst_TabControl.moc"
