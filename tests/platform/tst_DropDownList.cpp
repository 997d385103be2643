#include "DropDownList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

class tst_DropDownList : public QObject {
    Q_OBJECT
private slots:
    void emptyList()
    {
        DropDownList list;
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.SelectedID(), 0);
        QCOMPARE(list.Text(), QString());
        QCOMPARE(list.List(0), QString());
        QCOMPARE(list.ItemData(0), 0);
    }

    // Built in a font, the list is the list whose font is set afterwards:
    // the same font inside, the same size, the same drawing.
    void builtInFont()
    {
        QWidget host;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9);
        DropDownList built(font, &host);
        DropDownList later(&host);
        later.setFont(font);
        for (DropDownList* list : {&built, &later}) {
            list->AddItem(QStringLiteral("---//---"), 0);
            list->AddItem(QStringLiteral("Corvan Estate"), 7);
            list->setGeometry(0, 0, 200, list->sizeHint().height());
        }
        QCOMPARE(built.Combo()->font(), later.Combo()->font());
        QCOMPARE(built.sizeHint(), later.sizeHint());
        QCOMPARE(built.grab().toImage(), later.grab().toImage());
    }

    void everyAddSelectsFirstAndClicksOnce()
    {
        DropDownList list;
        QSignalSpy spy(&list, &DropDownList::Click);
        QList<int> indexAtClick;
        connect(&list, &DropDownList::Click, this, [&] { indexAtClick.append(list.ListIndex()); });

        list.AddItem("- choose -", 0);
        QCOMPARE(spy.count(), 1);
        list.AddItem("Corvan", 17);
        list.AddItem("Polo", -5);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(indexAtClick, QList<int>({0, 0, 0}));
        QCOMPARE(list.ListCount(), 3);

        list.SetListIndex(2);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(list.SelectedID(), -5);
        QCOMPARE(list.Text(), QString("Polo"));
        QCOMPARE(list.List(1), QString("Corvan"));
        QCOMPARE(list.ItemData(1), 17);

        list.AddItem("Passat", 40); // back to the placeholder
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(list.SelectedID(), 0);
        QCOMPARE(spy.count(), 5);

        // Out of range: nothing changes, nothing is reported.
        list.SetListIndex(9);
        list.SetListIndex(-2);
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(spy.count(), 5);

        list.SetListIndex(-1);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.SelectedID(), 0);
        QCOMPARE(spy.count(), 6);
    }

    void clearReportsNothing()
    {
        DropDownList list;
        list.AddItem("a", 1);
        list.AddItem("b", 2);
        list.SetListIndex(1);
        QSignalSpy spy(&list, &DropDownList::Click);
        list.Clear();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.SelectedID(), 0);
    }

    void idOfPlaceholderIsZero()
    {
        DropDownList list;
        list.AddItem("first", 99); // a placeholder with an ID still reports 0
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(list.ItemData(0), 99);
        QCOMPARE(list.SelectedID(), 0);
    }

    void userChoices()
    {
        DropDownList list;
        list.resize(150, list.height());
        list.AddItem("German", 0);
        list.AddItem("English", 1);
        list.AddItem("French", 2);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy spy(&list, &DropDownList::Click);

        // Keyboard on the closed list.
        list.Combo()->setFocus();
        QTest::keyClick(list.Combo(), Qt::Key_Down);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(list.ListIndex(), 1);

        // Mouse in the open list.
        list.Combo()->showPopup();
        QAbstractItemView* view = list.Combo()->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect r = view->visualRect(view->model()->index(2, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(list.SelectedID(), 2);

        // Picking the entry that is already selected is no change.
        list.Combo()->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!view->window()->isVisible());
        QCOMPARE(spy.count(), 2);
        // After a programmatic selection, the user's pick of another entry is one.
        list.SetListIndex(0);
        QCOMPARE(spy.count(), 3);
        QTest::keyClick(list.Combo(), Qt::Key_Down);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(list.ListIndex(), 1);
    }

    void comboSignalsStayInside()
    {
        // The inner box changes its index on the first insert and on clear;
        // only our own Click is seen outside.
        DropDownList list;
        QSignalSpy inner(list.Combo(), &QComboBox::currentIndexChanged);
        QSignalSpy spy(&list, &DropDownList::Click);
        list.AddItem("x", 1);
        list.Clear();
        QCOMPARE(inner.count(), 0);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(tst_DropDownList)
#include "tst_DropDownList.moc"
