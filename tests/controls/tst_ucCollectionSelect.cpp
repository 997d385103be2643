/*
 * Checks the product-section cascade of five lists. A choice raises its level's Select event with
 * only the chosen ID, and the host refills the next list. Road stands in for the main window's
 * handlers: it logs each event and refills from the chosen ID, and it starts with an empty log.
 * cascade replays a list of picks and can make the host's fetch fail on the final pick. It then
 * compares the events, the list state, the filter state, the clears and the selected range group.
 */
#include "SelectHost.h"

#include "AutoSizeLabel.h"
#include "Twips.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Pick = QPair<int, int>; // level, index

// The product-section road: the main window's handlers, reduced to what the
// control sees of them.
struct Road : SelectHost<ucCollectionSelect, ucFilter> {
    Road() {
        auto* s = select;
        QObject::connect(s, &ucCollectionSelect::OnOwnerSelect, [this](qint32 id) {
            Log(QStringLiteral("OnOwnerSelect"), {id});
            // Nested handling of the refill has run when the host returns,
            // but list 2 is enabled only after the event.
            Refill(1, id);
            // The state snapshot gets a "during" prefix so that Events can drop it, while
            // levelOneChoiceEnablesListTwoAfterTheEvent still reads it.
            log << QStringLiteral("during: ") + State();
        });
        QObject::connect(s, &ucCollectionSelect::OnProductGroupSelect, [this](qint32 id) {
            Log(QStringLiteral("OnProductGroupSelect"), {id});
            Refill(2, id);
        });
        QObject::connect(s, &ucCollectionSelect::OnPartFamilySelect, [this](qint32 id) {
            Log(QStringLiteral("OnPartFamilySelect"), {id});
            Refill(3, id);
        });
        QObject::connect(s, &ucCollectionSelect::OnRangeGroupSelect, [this](qint32 id) {
            Log(QStringLiteral("OnRangeGroupSelect"), {id});
            Refill(4, id);
        });
        QObject::connect(s, &ucCollectionSelect::OnProductSelect,
                         [this](qint32 id) { Log(QStringLiteral("OnProductSelect"), {id}); });
        select->ClearCollections();
        OpenRoad(&ucCollectionSelect::AddCollectionItem);
        // The log is cleared so each test starts empty. openingTheRoad checks separately, on a
        // second opening, that opening logs nothing.
        log.clear();
    }

    // Returns the log without the state snapshots, so cascade rows compare only the raised events.
    QStringList Events() const {
        QStringList events;
        for (const QString& line : log)
            if (!line.startsWith(QLatin1String("during")))
                events << line;
        return events;
    }
};

// Picks section 1, group 12, family 123, range group 1231 and product 12312; each ID is the
// parent's ID followed by the picked index.
const QList<Pick> kWalk{{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}};
const QStringList kWalkEvents{"OnOwnerSelect 1", "OnProductGroupSelect 12", "OnPartFamilySelect 123",
                              "OnRangeGroupSelect 1231", "OnProductSelect 12312"};

} // namespace

class tst_ucCollectionSelect : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void openingTheRoad();
    void cascade_data();
    void cascade();
    void levelOneChoiceEnablesListTwoAfterTheEvent();
    void listPropertiesSurviveSteppingBack();
    void showClicks();
    void showButtonsOnlyWhileChosen();
    void captions();
};

// Before any host sets them, the four lower list properties are empty and the selected range group
// reads 0.
void tst_ucCollectionSelect::creation() {
    QWidget window;
    ucCollectionSelect select(&window);
    QCOMPARE(select.size(), QSize(Twips::ToPixelsX(10200), Twips::ToPixelsY(2310)));
    QCOMPARE(select.findChild<DropDownList*>(QStringLiteral("ddlOwner"))->isEnabled(), true);
    QCOMPARE(select.findChild<DropDownList*>(QStringLiteral("ddlProduct"))->isEnabled(), false);
    QCOMPARE(select.findChild<QWidget*>(QStringLiteral("cmdOwnerShow"))->geometry(),
             Twips::ToPixels(6960, 390, 480, 240));
    QCOMPARE(select.findChild<ClickablePicture*>(QStringLiteral("cmdOwnerShow"))->Picture().size(),
             QSize(32, 16));
    QCOMPARE(select.findChild<QWidget*>(QStringLiteral("ddlRangeGroup"))->geometry(),
             Twips::ToPixels(2520, 1440, 4335, 345));
    QCOMPARE(select.findChild<AutoSizeLabel*>(QStringLiteral("lblCollection"))->Caption(),
             QStringLiteral("Product section:"));
    QCOMPARE(select.findChild<AutoSizeLabel*>(QStringLiteral("lblProduct"))->Caption(),
             QStringLiteral("Product:"));
    QVERIFY(!select.ProductGroupsList() && !select.PartFamiliesList() && !select.RangeGroupsList() &&
            !select.ProductsList());
    QCOMPARE(select.GetSelectedRangeGroupID(), 0);
}

// After FillFilter, a reopening must raise no Select event and clear the filter once per entry
// added, four times. It must leave only list 1 enabled, on its placeholder, with the other lists
// empty.
void tst_ucCollectionSelect::openingTheRoad() {
    Road road;
    QSignalSpy owner(road.select, &ucCollectionSelect::OnOwnerSelect);
    road.FillFilter();
    const int clearsBefore = road.filterClears;
    // A second opening, as the menu click makes it.
    road.select->ClearCollections();
    road.OpenRoad(&ucCollectionSelect::AddCollectionItem);
    QCOMPARE(owner.count(), 0);
    QCOMPARE(road.log, QStringList{});
    QCOMPARE(road.filterClears - clearsBefore, 4); // every Add selects the placeholder
    QCOMPARE(road.FilterState(), QStringLiteral("grey"));
    QCOMPARE(road.State(), QStringLiteral("E:10000 B:00000 N:4,0,0,0,0 I:0,-1,-1,-1,-1"));
}

// failing names the levels whose fetch the host fails, and it applies to the final pick only. A
// new section greys the filter with five clears. A placeholder in list 4 or 5, a new range group,
// or any part-number pick leaves the filter live with no clear. The range group reads 1231 while
// list 4 keeps its choice, 0 on its placeholder and 1232 after index 2.
void tst_ucCollectionSelect::cascade_data() {
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<QSet<int>>("failing");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("lastClears"); // FilterClearAll raised by the last pick
    QTest::addColumn<qint32>("rangeGroup");

    const QSet<int> none;
    QTest::newRow("a section") << QList<Pick>{{1, 1}} << none << QStringList{"OnOwnerSelect 1"}
                               << "E:11000 B:10000 N:4,4,0,0,0 I:1,0,-1,-1,-1"
                               << "grey" << 5 << 0;
    QTest::newRow("down to the part number")
        << kWalk << none << kWalkEvents << "E:11111 B:11111 N:4,4,4,4,4 I:1,2,3,1,2"
        << "live" << 0 << 1231;
    QTest::newRow("placeholder in list 1 after the walk")
        << kWalk + QList<Pick>{{1, 0}} << none << kWalkEvents << "E:10000 B:00000 N:4,0,0,0,0 I:0,-1,-1,-1,-1"
        << "grey" << 1 << 0;
    QTest::newRow("placeholder in list 2 after the walk")
        << kWalk + QList<Pick>{{2, 0}} << none << kWalkEvents << "E:11000 B:10000 N:4,4,0,0,0 I:1,0,-1,-1,-1"
        << "grey" << 1 << 0;
    QTest::newRow("placeholder in list 4 keeps the filter")
        << kWalk + QList<Pick>{{4, 0}} << none << kWalkEvents << "E:11110 B:11100 N:4,4,4,4,0 I:1,2,3,0,-1"
        << "live" << 0 << 0;
    QTest::newRow("placeholder in list 5")
        << kWalk + QList<Pick>{{5, 0}} << none << kWalkEvents << "E:11111 B:11110 N:4,4,4,4,4 I:1,2,3,1,0"
        << "live" << 0 << 1231;
    QTest::newRow("one product group after another")
        << QList<Pick>{{1, 1}, {2, 1}, {2, 3}} << none
        << QStringList{"OnOwnerSelect 1", "OnProductGroupSelect 11", "OnProductGroupSelect 13"}
        << "E:11100 B:11000 N:4,4,4,0,0 I:1,3,0,-1,-1"
        << "grey" << 5 << 0;
    QTest::newRow("part numbers never touch the filter")
        << kWalk + QList<Pick>{{5, 1}, {5, 3}} << none
        << kWalkEvents + QStringList{"OnProductSelect 12311", "OnProductSelect 12313"}
        << "E:11111 B:11111 N:4,4,4,4,4 I:1,2,3,1,3"
        << "live" << 0 << 1231;
    // A new range group refills list 5 on its placeholder without touching the filter.
    QTest::newRow("another range group refills the part numbers")
        << kWalk + QList<Pick>{{4, 2}} << none << kWalkEvents + QStringList{"OnRangeGroupSelect 1232"}
        << "E:11111 B:11110 N:4,4,4,4,4 I:1,2,3,2,0"
        << "live" << 0 << 1232;
    // Taking the entry a list already shows is no change: no event, the
    // filter and the lower levels stay.
    QTest::newRow("the chosen section picked again")
        << kWalk + QList<Pick>{{1, 1}} << none << kWalkEvents << "E:11111 B:11111 N:4,4,4,4,4 I:1,2,3,1,2"
        << "live" << 0 << 1231;
    QTest::newRow("the chosen range group picked again")
        << kWalk + QList<Pick>{{4, 1}} << none << kWalkEvents << "E:11111 B:11111 N:4,4,4,4,4 I:1,2,3,1,2"
        << "live" << 0 << 1231;
    // The host's fetch fails: the next list keeps its entries and choice, and
    // a level-1 choice still hides show button 3 and disables list 3.
    QTest::newRow("failed fetch at level 1")
        << kWalk + QList<Pick>{{1, 2}} << QSet<int>{1} << kWalkEvents + QStringList{"OnOwnerSelect 2"}
        << "E:11011 B:10011 N:4,4,4,4,4 I:2,2,3,1,2"
        << "grey" << 1 << 1231;
    // List 2 now shows group 11, while lists 3 to 5 keep family 123 and below, and the selected
    // range group stays 1231.
    QTest::newRow("failed fetch at level 2")
        << kWalk + QList<Pick>{{2, 1}} << QSet<int>{2} << kWalkEvents + QStringList{"OnProductGroupSelect 11"}
        << "E:11111 B:11011 N:4,4,4,4,4 I:1,1,3,1,2"
        << "grey" << 1 << 1231;
}

void tst_ucCollectionSelect::cascade() {
    QFETCH(QList<Pick>, picks);
    QFETCH(QSet<int>, failing);
    QFETCH(QStringList, events);
    QFETCH(QString, state);
    QFETCH(QString, filter);
    QFETCH(int, lastClears);
    QFETCH(qint32, rangeGroup);

    Road road;
    int clearsBefore = 0;
    // failingLevels and clearsBefore are set just before the final pick, so the earlier picks
    // succeed and count toward neither.
    for (int i = 0; i < picks.size(); ++i) {
        if (i == picks.size() - 1) {
            road.failingLevels = failing;
            clearsBefore = road.filterClears;
        }
        road.Pick(picks[i].first, picks[i].second);
    }
    QCOMPARE(road.Events(), events);
    QCOMPARE(road.State(), state);
    QCOMPARE(road.FilterState(), filter);
    QCOMPARE(road.filterClears - clearsBefore, lastClears);
    QCOMPARE(road.select->GetSelectedRangeGroupID(), rangeGroup);
}

void tst_ucCollectionSelect::levelOneChoiceEnablesListTwoAfterTheEvent() {
    Road road;
    road.Pick(1, 3);
    // Inside the event: list 2 refilled on its placeholder but still disabled.
    QCOMPARE(road.log,
             (QStringList{"OnOwnerSelect 3", "during: E:10000 B:00000 N:4,4,0,0,0 I:3,0,-1,-1,-1"}));
    QCOMPARE(road.State(), QStringLiteral("E:11000 B:10000 N:4,4,0,0,0 I:3,0,-1,-1,-1"));
}

// Element 2 of the stored groups is ID 13, which the visible list shows at index 3, so the stored
// lists hold no placeholder entry.
void tst_ucCollectionSelect::listPropertiesSurviveSteppingBack() {
    Road road;
    for (const Pick& pick : kWalk)
        road.Pick(pick.first, pick.second);
    // Read before stepping back and compared after it.
    const auto groups = road.select->ProductGroupsList();
    const auto products = road.select->ProductsList();
    QVERIFY(groups && products);
    QCOMPARE(groups->at(2)->ID, 13);
    QCOMPARE(products->at(0)->ID, 12311);

    road.Pick(1, 0);
    QCOMPARE(road.State(), QStringLiteral("E:10000 B:00000 N:4,0,0,0,0 I:0,-1,-1,-1,-1"));
    // The control never empties or replaces them itself.
    QCOMPARE(road.select->ProductGroupsList(), groups);
    QCOMPARE(road.select->ProductsList(), products);
    QCOMPARE(road.select->PartFamiliesList()->at(0)->ID, 121);
    QCOMPARE(road.select->RangeGroupsList()->at(0)->ID, 1231);

    // Setting std::nullopt is what empties the property.
    road.select->SetProductsList(std::nullopt);
    QVERIFY(!road.select->ProductsList());
}

// Each show button raises its click event exactly once, carrying the chosen ID together with the
// names from the section down to its own level.
void tst_ucCollectionSelect::showClicks() {
    Road road;
    for (const Pick& pick : kWalk)
        road.Pick(pick.first, pick.second);
    const auto raised = road.ClickEveryButton(
        &ucCollectionSelect::OnOwnerShowClick, &ucCollectionSelect::OnProductGroupShowClick,
        &ucCollectionSelect::OnPartFamilyShowClick, &ucCollectionSelect::OnRangeGroupShowClick,
        &ucCollectionSelect::OnProductShowClick);
    const QString t1 = QStringLiteral("Section 1"), t2 = QStringLiteral("Group 12"),
                  t3 = QStringLiteral("Family 123"), t4 = QStringLiteral("Range 1231"),
                  t5 = QStringLiteral("U4 12312");
    QCOMPARE(raised, (QList<QList<QVariantList>>{
                         {{t1, 1}}, // the name first
                         {{12, t1, t2}},
                         {{123, t1, t2, t3}},
                         {{1231, t1, t2, t3, t4}},
                         {{12312, t1, t2, t3, t4, t5}},
                     }));
    // A show click changes nothing and raises no Select event.
    QCOMPARE(road.State(), QStringLiteral("E:11111 B:11111 N:4,4,4,4,4 I:1,2,3,1,2"));
    QCOMPARE(road.Events(), kWalkEvents);
}

// A show button reacts only while its own list holds a real choice.
void tst_ucCollectionSelect::showButtonsOnlyWhileChosen() {
    Road road;
    QSignalSpy s1(road.select, &ucCollectionSelect::OnOwnerShowClick);
    QSignalSpy s2(road.select, &ucCollectionSelect::OnProductGroupShowClick);
    // Hidden: a click on its spot reaches nothing that raises an event.
    road.ClickButton(1);
    road.Pick(1, 1);
    road.ClickButton(2);
    QCOMPARE(s1.count() + s2.count(), 0);
    // A click delivered to the button while its list stands on the
    // placeholder (it cannot be seen then) raises nothing either.
    QWidget* button2 = road.Button(2);
    QTest::mouseClick(button2, Qt::LeftButton, {}, button2->rect().center());
    QCOMPARE(s2.count(), 0);
    // Button 1 works once section 1 is chosen, so the earlier silence came from the hidden state
    // and not from the click helper.
    road.ClickButton(1);
    QCOMPARE(s1.count(), 1);
}

// Each of the five setters must reach its own label; the labels are read by object name in the
// same order.
void tst_ucCollectionSelect::captions() {
    ucCollectionSelect select;
    select.SetProductSection(QStringLiteral("Produktbereich:"));
    select.SetProductGroup(QStringLiteral("Produktgruppe:"));
    select.SetPartFamily(QStringLiteral("Teilefamilie:"));
    select.SetRangeGroup(QStringLiteral("Sortimentsgruppe:"));
    select.SetProduct(QStringLiteral("Produkt:"));
    QStringList captions;
    for (const char* name :
         {"lblCollection", "lblProductGroup", "lblPartFamily", "lblRangeGroup", "lblProduct"})
        captions << select.findChild<AutoSizeLabel*>(QString::fromLatin1(name))->Caption();
    QCOMPARE(
        captions,
        (QStringList{"Produktbereich:", "Produktgruppe:", "Teilefamilie:", "Sortimentsgruppe:", "Produkt:"}));
}

QTEST_MAIN(tst_ucCollectionSelect)
#include "tst_ucCollectionSelect.moc"
