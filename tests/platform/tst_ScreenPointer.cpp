/*
 * Checks that the mouse pointer is one setting rather than Qt's stack of override cursors, and
 * that HourglassScope puts the default back when its block is left by an exception.
 */
#include "ScreenPointer.h"

#include <QApplication>
#include <QtTest>

class tst_ScreenPointer : public QObject {
    Q_OBJECT
private slots:
    void oneValueNotAStack() {
        using Screen::MousePointer;
        QVERIFY(!QGuiApplication::overrideCursor());
        // Setting the hourglass twice must not push two override cursors, or the single reset
        // below would leave one behind.
        Screen::SetMousePointer(MousePointer::Hourglass);
        Screen::SetMousePointer(MousePointer::Hourglass);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        Screen::SetMousePointer(MousePointer::Default); // one reset clears it
        QVERIFY(!QGuiApplication::overrideCursor());
        Screen::SetMousePointer(MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());

        // The scope restores the default on every way out.
        try {
            const HourglassScope busy;
            QCOMPARE(Screen::GetMousePointer(), MousePointer::Hourglass);
            throw 1;
        } catch (int) {
        }
        QCOMPARE(Screen::GetMousePointer(), MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(tst_ScreenPointer)
#include "tst_ScreenPointer.moc"
