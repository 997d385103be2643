/*
 * Checks the car-type cascade of five lists. Choosing an entry raises the Select event for its
 * level, carrying every ID chosen above it, and the host's handler refills the next list. The show
 * buttons raise click events carrying the chosen ID and the names along the path. Road connects
 * the five events to Log and Refill, then opens the first list. Tests drive it with Pick and
 * compare State, FilterState and the filterClears count against expected values.
 */
#include "SelectHost.h"

#include "AutoSizeLabel.h"
#include "ucCarTypeSelect.h"
#include "ucFilterCarType.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Pick = QPair<int, int>; // level, index

// The car-type road: its Select events carry the IDs chosen from the car type down.
struct Road : SelectHost<ucCarTypeSelect, ucFilterCarType> {
    Road() {
        auto* s = select;
        // IDs grow by one digit per level: car 2, then index 1 in the next list gives group 21,
        // and so on down to product 21321.
        QObject::connect(s, &ucCarTypeSelect::OnCarTypeSelect, [this](qint32 car) {
            Log(QStringLiteral("OnCarTypeSelect"), {car});
            Refill(1, car);
        });
        QObject::connect(s, &ucCarTypeSelect::OnProductGroupSelect, [this](qint32 car, qint32 group) {
            Log(QStringLiteral("OnProductGroupSelect"), {car, group});
            Refill(2, group);
        });
        QObject::connect(s, &ucCarTypeSelect::OnPartFamilySelect,
                         [this](qint32 car, qint32 group, qint32 family) {
                             Log(QStringLiteral("OnPartFamilySelect"), {car, group, family});
                             Refill(3, family);
                         });
        QObject::connect(s, &ucCarTypeSelect::OnRangeGroupSelect,
                         [this](qint32 car, qint32 group, qint32 family, qint32 range) {
                             Log(QStringLiteral("OnRangeGroupSelect"), {car, group, family, range});
                             Refill(4, range);
                         });
        // The product event carries only its own ID, unlike the four levels above it.
        QObject::connect(s, &ucCarTypeSelect::OnProductSelect,
                         [this](qint32 id) { Log(QStringLiteral("OnProductSelect"), {id}); });
        // The car-type list is emptied before opening, so every Road starts from the same entries.
        select->ClearCarTypes();
        OpenRoad(&ucCarTypeSelect::AddCarTypeItem);
    }
};

// One pick per level, as level and index; this walk yields car 2, group 21, family 213, range 2132
// and product 21321.
const QList<Pick> kWalk{{1, 2}, {2, 1}, {3, 3}, {4, 2}, {5, 1}};

} // namespace

class tst_ucCarTypeSelect : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void selectEvents();
    void cascade_data();
    void cascade();
    void showClicks();
};

// The car-type list starts enabled with its show button hidden, and both selected IDs read 0
// before any choice.
void tst_ucCarTypeSelect::creation() {
    ucCarTypeSelect select;
    QVERIFY(select.findChild<DropDownList*>(QStringLiteral("ddlCarType"))->isEnabled());
    QVERIFY(select.findChild<QWidget*>(QStringLiteral("cmdCarTypeShow"))->isHidden());
    QCOMPARE(select.findChild<AutoSizeLabel*>(QStringLiteral("lblCarType"))->Caption(),
             QStringLiteral("Car type:"));
    QCOMPARE(select.GetSelectedCarTypeID(), 0);
    QCOMPARE(select.GetSelectedRangeGroupID(), 0);
    select.SetCarType(QStringLiteral("Fahrzeugtyp:"));
    QCOMPARE(select.findChild<AutoSizeLabel*>(QStringLiteral("lblCarType"))->Caption(),
             QStringLiteral("Fahrzeugtyp:"));
}

void tst_ucCarTypeSelect::selectEvents() {
    Road road;
    QCOMPARE(road.log, QStringList{}); // opening the road raises nothing
    QCOMPARE(road.FilterState(), QStringLiteral("grey"));
    for (const Pick& pick : kWalk)
        road.Pick(pick.first, pick.second);
    QCOMPARE(road.log,
             (QStringList{"OnCarTypeSelect 2", "OnProductGroupSelect 2,21", "OnPartFamilySelect 2,21,213",
                          "OnRangeGroupSelect 2,21,213,2132", "OnProductSelect 21321"}));
    QCOMPARE(road.select->GetSelectedCarTypeID(), 2);
    QCOMPARE(road.select->GetSelectedRangeGroupID(), 2132);
    // After the walk every list holds four entries, and the index column repeats kWalk's picks.
    QCOMPARE(road.State(), QStringLiteral("E:11111 B:11111 N:4,4,4,4,4 I:2,1,3,2,1"));
    QCOMPARE(road.FilterState(), QStringLiteral("live"));
}

// Each row extends the full walk by one more pick, and lastClears counts only the filter clears
// caused by that final pick. A placeholder in list 4 keeps the filter live with no clear. A
// placeholder in list 1 or 3, or another part family, turns it grey with one clear; another car
// type turns it grey with five. The selected car type drops to 0 only when list 1 returns to its
// placeholder.
void tst_ucCarTypeSelect::cascade_data() {
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("lastClears");
    QTest::addColumn<qint32>("carType");

    QTest::newRow("placeholder in list 1")
        << kWalk + QList<Pick>{{1, 0}} << "E:10000 B:00000 N:4,0,0,0,0 I:0,-1,-1,-1,-1"
        << "grey" << 1 << 0;
    QTest::newRow("placeholder in list 3")
        << kWalk + QList<Pick>{{3, 0}} << "E:11100 B:11000 N:4,4,4,0,0 I:2,1,0,-1,-1"
        << "grey" << 1 << 2;
    QTest::newRow("placeholder in list 4")
        << kWalk + QList<Pick>{{4, 0}} << "E:11110 B:11100 N:4,4,4,4,0 I:2,1,3,0,-1"
        << "live" << 0 << 2;
    QTest::newRow("another car type")
        << kWalk + QList<Pick>{{1, 3}} << "E:11000 B:10000 N:4,4,0,0,0 I:3,0,-1,-1,-1"
        << "grey" << 5 << 3;
    QTest::newRow("another part family")
        << kWalk + QList<Pick>{{3, 1}} << "E:11110 B:11100 N:4,4,4,4,0 I:2,1,1,0,-1"
        << "grey" << 1 << 2;
}

void tst_ucCarTypeSelect::cascade() {
    QFETCH(QList<Pick>, picks);
    QFETCH(QString, state);
    QFETCH(QString, filter);
    QFETCH(int, lastClears);
    QFETCH(qint32, carType);

    Road road;
    // clearsBefore is overwritten before every pick, so after the loop it holds the count taken
    // just before the last one.
    int clearsBefore = 0;
    for (int i = 0; i < picks.size(); ++i) {
        clearsBefore = road.filterClears;
        road.Pick(picks[i].first, picks[i].second);
    }
    QCOMPARE(road.State(), state);
    QCOMPARE(road.FilterState(), filter);
    QCOMPARE(road.filterClears - clearsBefore, lastClears);
    QCOMPARE(road.select->GetSelectedCarTypeID(), carType);
}

void tst_ucCarTypeSelect::showClicks() {
    Road road;
    for (const Pick& pick : kWalk)
        road.Pick(pick.first, pick.second);
    // Wrapped in a lambda so the same five clicks can be repeated after the state has changed.
    const auto events = [&road] {
        return road.ClickEveryButton(
            &ucCarTypeSelect::OnCarTypeShowClick, &ucCarTypeSelect::OnProductGroupShowClick,
            &ucCarTypeSelect::OnPartFamilyShowClick, &ucCarTypeSelect::OnRangeGroupShowClick,
            &ucCarTypeSelect::OnProductShowClick);
    };
    const QString t1 = QStringLiteral("Section 2"), t2 = QStringLiteral("Group 21"),
                  t3 = QStringLiteral("Family 213"), t4 = QStringLiteral("Range 2132"),
                  t5 = QStringLiteral("U4 21321");
    QCOMPARE(events(), (QList<QList<QVariantList>>{
                           {{2, t1}}, // the ID first, unlike the product-section road
                           {{21, t1, t2}},
                           {{213, t1, t2, t3}},
                           {{2132, t1, t2, t3, t4}},
                           {{21321, t1, t2, t3, t4, t5}},
                       }));

    // Back on the placeholder, the buttons are gone and nothing is raised.
    road.Pick(1, 0);
    QCOMPARE(events(), (QList<QList<QVariantList>>{{}, {}, {}, {}, {}}));
}

QTEST_MAIN(tst_ucCarTypeSelect)
#include "tst_ucCarTypeSelect.moc"
