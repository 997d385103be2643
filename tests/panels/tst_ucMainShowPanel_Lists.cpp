// The lists the level panel's second tab is filled with: the children of
// levels 1 to 3 and, from a small catalogue, the part numbers of a range
// group with their car types on both roads.

#include "../data/FixtureDb.h"
#include "ListPanelsUser.h"

#include "FlexGrid.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "WordWrapLabel.h"
#include "cCarType.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "ctProgessBar.h"
#include "ucMainShowPanel.h"
#include "ucShowMatrix.h"

#include <QtTest>

using namespace User;

namespace {

// Part number 101 fits four car types, two of whose texts differ only in
// case; 102 fits none; 103 one. Car type 10 has both model updates.
const char* kCatalogue = R"SQL(
INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES
  (101, 1, 1, 1, 1, 1, 1, 0, 0, 1, NULL), (102, 2, 1, 1, 1, 2, 0, 0, 0, 1, NULL),
  (103, 3, 1, 1, 1, 1, 1, 0, 0, 1, NULL);
INSERT INTO tblUrvoProductDescription (ProductID, Lang, Description) VALUES
  (1, 'en', 'Velour mat'), (2, 'en', 'Rubber mat'), (3, 'en', 'Boot liner');
INSERT INTO tblUrvoSteering (ID, Description) VALUES (1, 'L'), (2, 'R');
INSERT INTO tblUrvoColorDescription (ColorID, Lang, Description) VALUES (1, 'en', 'black');
INSERT INTO tblUrvoCarType (ID, Image, MopfType, MopfDate, MopfType2, MopfDate2) VALUES
  (10, NULL, 1, '2007-03-01', 2, '2010-12-31'), (11, NULL, 0, NULL, 0, NULL), (12, NULL, 2, '2009-06-30', 0, NULL),
  (13, NULL, 0, NULL, 0, NULL);
INSERT INTO tblUrvoCarTypeDescription (CarTypeID, Lang, Description, DescriptionLong) VALUES
  (10, 'en', 'Golf', 'Golf Estate'), (11, 'en', 'golf', 'golf'), (12, 'en', 'Astra', 'Astra Van'),
  (13, 'en', 'GOLF', 'GOLF');
INSERT INTO tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID, Image) VALUES
  (101, 10, NULL), (101, 11, NULL), (101, 12, NULL), (101, 13, NULL), (103, 12, NULL);
)SQL";

// A level panel at level 4 on the road asked for, with the catalogue open.
struct Lists {
    FixedWidthMeasurer measurer{100};
    ScopedTextMeasurer scoped{measurer};
    FixtureDb db{{}, QString::fromLatin1(kCatalogue)};
    FlexGrid sortGrid;
    PanelContext context;
    bool collectionRoad = true;
    qint32 shownCarType = 0;
    QWidget window;
    ucMainShowPanel* panel;

    Lists() {
        // strAB and strBIS are the words CarTypeText joins the model-update notes with, so car
        // type 10 reads "Golf ab 03/2007 bis 12/2010" in productSectionRoad.
        db.state.strAB = "ab";
        db.state.strBIS = "bis";
        context.State = &db.state;
        // The panel orders the part-number rows through this grid, which is why GridOrder predicts
        // the expected order by sorting with a FlexGrid too.
        context.MSFlexGridSort = &sortGrid;
        // Both callbacks are read through the context at fill time, so a test can switch road or
        // car type between two SetProducts calls on the same panel, as carTypeRoad and
        // progressPerPartNumber do.
        context.CollectionRoadShown = [this] { return collectionRoad; };
        context.ShownCarTypeID = [this] { return shownCarType; };
        // The window parents and owns the panel, so the raw pointer is never deleted here; members
        // are destroyed in reverse order, so the window goes before the database and the measurer
        // it relies on.
        panel = new ucMainShowPanel(&context, &window);
        panel->Move(0, 0, 8500, 8180);
        panel->SetCarTypeStr("Car type");
        panel->SetCaption("Range group");
        // Level 4 is where SetProducts shows part numbers; childLists calls ResetControl again
        // with 1 to 3 before filling its child lists.
        panel->ResetControl(4);
    }

    ucShowMatrix* List() const { return Child<ucShowMatrix>(panel, "ucShowMatrix1"); }
    // The rows shown: number, description and car types.
    QList<QStringList> Rows() const {
        QList<QStringList> rows;
        // Only the first page's rows exist as labels, and hidden rows are skipped, so the list's
        // length is the number of rows shown, not of items handed over.
        for (int i = 0; i < ucShowMatrix::kPageRows; ++i) {
            auto* number = Child<PlacedLink>(panel, QStringLiteral("ucLinkLabelU4Number%1").arg(i));
            if (!Shown(number))
                continue;
            rows << QStringList{
                number->Caption(), Child<WordWrapLabel>(panel, QStringLiteral("lblDesc%1").arg(i))->Caption(),
                Child<WordWrapLabel>(panel, QStringLiteral("lblCarType%1").arg(i))->Caption()};
        }
        return rows;
    }
    bool CarTypeHeaderShown() const { return Shown(Child(panel, "ucLinkLabelCarType")); }
};

// Part numbers as the range group's list hands them over: ID only.
ListResult<cProduct> Numbers(std::initializer_list<qint32> ids) {
    CatalogueList<cProduct> list;
    for (qint32 id : ids) {
        auto product = std::make_shared<cProduct>();
        product->ID = id;
        list << product;
    }
    return list;
}

// The order the sort grid gives texts.
QStringList GridOrder(QStringList texts) {
    FlexGrid grid;
    for (const QString& t : texts)
        grid.AddItem({t});
    grid.Sort(FlexGrid::SortAscending);
    texts.clear();
    for (int r = 0; r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, 0);
    return texts;
}

// Only Description is set, which is all the level 1 to 3 lists show.
template <class T> ListResult<T> Named(const QStringList& names) {
    CatalogueList<T> list;
    for (const QString& name : names) {
        auto o = std::make_shared<T>();
        o->Description = name;
        list << o;
    }
    return list;
}

} // namespace

class tst_ucMainShowPanel_Lists : public QObject {
    Q_OBJECT
private slots:
    void productSectionRoad();
    void carTypeRoad();
    void noPartNumbers_data();
    void noPartNumbers();
    void carTypeNotes_data();
    void carTypeNotes();
    void progressPerPartNumber();
    void everyFillShowsPage1();
    void childLists_data();
    void childLists();
    void carTypeHeaderAfterDescriptionMode();
};

// On the collection road part number 101 is split into one row per car type, four rows in grid
// order; 102, with no car type, still gets one row with an empty car type; 103 gets one, so six
// rows in all.
void tst_ucMainShowPanel_Lists::productSectionRoad() {
    Lists l;
    l.panel->SetProducts(Numbers({101, 102, 103}));

    // Car type 10 has kind 1 on 03/2007 and kind 2 on 12/2010; 12 has only kind 2 on 06/2009; 11
    // and 13 have none and keep their short description, never the long one.
    const QStringList carTypes =
        GridOrder({"Golf ab 03/2007 bis 12/2010", "golf", "Astra bis 06/2009", "GOLF"});
    // Pins the order so that the rows below really test sorting: "Astra" comes before every "Golf"
    // text.
    QCOMPARE(carTypes.first(), QStringLiteral("Astra bis 06/2009"));
    QList<QStringList> expected;
    for (const QString& carType : carTypes)
        expected << QStringList{"U4101", "Velour mat", carType};
    expected << QStringList{"U4102", "Rubber mat", ""};
    expected << QStringList{"U4103", "Boot liner", "Astra bis 06/2009"};
    QCOMPARE(l.Rows(), expected);
    QVERIFY(l.CarTypeHeaderShown());
    // Part numbers are shown in car-type mode, not description mode.
    QVERIFY(!l.List()->DescriptionMode());
}

// On the car-type road each part number gets exactly one row carrying the shown car type's text,
// even 102, which the catalogue links to no car type, and 101 is not split.
void tst_ucMainShowPanel_Lists::carTypeRoad() {
    Lists l;
    l.collectionRoad = false;
    l.shownCarType = 12;
    l.panel->SetProducts(Numbers({101, 102, 103}));
    QCOMPARE(l.Rows(), QList<QStringList>({{"U4101", "Velour mat", "Astra bis 06/2009"},
                                           {"U4102", "Rubber mat", "Astra bis 06/2009"},
                                           {"U4103", "Boot liner", "Astra bis 06/2009"}}));
}

void tst_ucMainShowPanel_Lists::noPartNumbers_data() {
    QTest::addColumn<bool>("absent");
    QTest::newRow("an empty list") << false;
    QTest::newRow("an absent list") << true;
}

// The spy is attached after a first filled list, so only the fill caused by the empty or absent
// list is counted, and it must clear rows, leave car-type mode, hide the header and show the
// nothing-found label.
void tst_ucMainShowPanel_Lists::noPartNumbers() {
    QFETCH(bool, absent);
    Lists l;
    l.panel->SetProducts(Numbers({101}));
    QSignalSpy fills(l.List(), &ucShowMatrix::DoFill);
    l.panel->SetProducts(absent ? ListResult<cProduct>() : Numbers({}));
    QVERIFY(l.Rows().isEmpty());
    QVERIFY(!l.List()->CarTypeMode());
    QVERIFY(!l.CarTypeHeaderShown());
    QVERIFY(Shown(Child(l.panel, "lblNothingFound")));
    QCOMPARE(fills.count(), 1);
    // An empty list is reported as 1, 0, 0 with the last argument 1, the same shape
    // everyFillShowsPage1 sees as 1, 10, 25, 1 for 25 items.
    QCOMPARE(fills.first(), QList<QVariant>({1, 0, 0, 1}));
}

void tst_ucMainShowPanel_Lists::carTypeNotes_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("date2");
    const QDate march2007(2007, 3, 1);
    const QDate december2010(2010, 12, 31);

    // The first kind writes "ab" with its date for 1 and "bis" for 2; the second kind only counts
    // when it is 2, adding "bis" with the second date; any other kind adds nothing.
    QTest::newRow("(1,2): from the first, until the second") << 1 << 2 << "Alpha ab 03/2007 bis 12/2010"
                     << march2007 << december2010;
    QTest::newRow("(2,1): until the first, the second adds nothing") << 2 << 1 << "Alpha bis 03/2007"
                     << march2007 << december2010;
    QTest::newRow("(2,2): two until notes, the first's first") << 2 << 2 << "Alpha bis 03/2007 bis 12/2010"
                     << march2007 << december2010;
    QTest::newRow("(0,2): the second's until note") << 0 << 2 << "Alpha bis 12/2010" << march2007 << december2010;
    QTest::newRow("(0,0): the short description") << 0 << 0 << "Alpha" << march2007 << december2010;
    QTest::newRow("(1,1): from the first only") << 1 << 1 << "Alpha ab 03/2007" << march2007 << december2010;
    QTest::newRow("(5,0): no such kind") << 5 << 0 << "Alpha" << march2007 << december2010;
    // The dates as QDate::toString writes them, at the ends of the years
    // written directly and outside them.
    QTest::newRow("no date") << 1 << 2 << "Alpha ab  bis " << QDate() << QDate();
    QTest::newRow("years 1 and 9999") << 1 << 2 << "Alpha ab 01/0001 bis 12/9999" << QDate(1, 1, 1)
                                      << QDate(9999, 12, 31);
    QTest::newRow("years 999 and 10000") << 1 << 2 << "Alpha ab 10/0999 bis 01/10000" << QDate(999, 10, 5)
                                         << QDate(10000, 1, 1);
    // The second kind is 0, so the null second date is never written.
    QTest::newRow("a year before 1") << 1 << 0 << "Alpha ab 06/-0044" << QDate(-44, 6, 15) << QDate();
}

void tst_ucMainShowPanel_Lists::carTypeNotes() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QDate, date2);

    cCarType carType;
    carType.Description = "Alpha";
    carType.MopfType = first;
    carType.MopfDate = date;
    carType.MopfType2 = second;
    carType.MopfDate2 = date2;
    // CarTypeText is static and gets the two words as arguments, so it needs neither a panel nor
    // the database.
    QCOMPARE(ucMainShowPanel::CarTypeText(carType, "ab", "bis"), text);
}

// The bar's maximum is 3 for three part numbers, although six rows are built.
void tst_ucMainShowPanel_Lists::progressPerPartNumber() {
    Lists l;
    ctProgessBar bar;
    bar.SetMax(3);
    bar.SetValue(0);
    bar.show();
    // The bar is shown and exposed first, because a widget that is not shown receives no paint
    // events for the filter to count.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    l.context.ProgressBar = &bar;

    // The values the bar shows while the list is built, without events
    // being processed.
    struct PaintWatch : QObject {
        QList<int> values;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                values << static_cast<ctProgessBar*>(watched)->Value();
            // Returning false lets every paint go through to the bar unchanged.
            return false;
        }
    } watch;
    bar.installEventFilter(&watch);
    l.panel->SetProducts(Numbers({101, 102, 103})); // six rows
    // Removing the filter here keeps the later fills from adding values.
    bar.removeEventFilter(&watch);

    // 3 is one step per part number, not one per row; the paint values 1, 2 and 3 prove each step
    // was painted during SetProducts itself.
    QCOMPARE(bar.Value(), 3);
    QVERIFY2(watch.values.contains(1) && watch.values.contains(2) && watch.values.contains(3),
             qPrintable(QString("painted at %1").arg(QVariant::fromValue(watch.values).toString())));

    // Also on the other road, and with nobody showing the bar.
    l.collectionRoad = false;
    l.panel->SetProducts(Numbers({101, 102}));
    // The value is not reset between fills: two more part numbers move it on from 3 to 5.
    QCOMPARE(bar.Value(), 5);
    l.context.ProgressBar = nullptr;
    // With no bar in the context the list is still built.
    l.panel->SetProducts(Numbers({101}));
    QCOMPARE(l.Rows().size(), 1);
}

// After page 3 of a 25-item list was shown, filling again with the same list reports the first
// page of ten, 1 to 10 of 25, and shows the first product first.
void tst_ucMainShowPanel_Lists::everyFillShowsPage1() {
    Lists l;
    l.collectionRoad = false;
    l.shownCarType = 12;
    CatalogueList<cProduct> many;
    for (int i = 0; i < 25; ++i) {
        auto product = std::make_shared<cProduct>();
        product->ID = 90000 + i; // not in the catalogue: the row keeps what the object holds
        product->Description = "Mat";
        many << product;
    }
    l.panel->SetProducts(many);
    // Moving to page 3 first, so the check below proves the next fill does not keep the page.
    l.List()->FillLabelsFromFlexGrid(3);
    QSignalSpy fills(l.List(), &ucShowMatrix::DoFill);
    l.panel->SetProducts(many);
    QCOMPARE(fills.count(), 1);
    QCOMPARE(fills.first(), QList<QVariant>({1, 10, 25, 1}));
    QCOMPARE(l.Rows().first(), QStringList({"U490000", "Mat", "Astra bis 06/2009"}));
}

// Each of levels 1 to 3 is run with a filled list and with an absent one.
void tst_ucMainShowPanel_Lists::childLists_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("absent");

    for (int level = 1; level <= 3; ++level) {
        QTest::addRow("level %d", level) << level << false;
        QTest::addRow("level %d, absent list", level) << level << true;
    }
}

// Whichever child list a level takes, it switches the panel to description mode, fills once with
// the item count (3, or 0 when absent) and last argument 1, and lays the list out at the same
// height.
void tst_ucMainShowPanel_Lists::childLists() {
    QFETCH(int, level);
    QFETCH(bool, absent);

    Lists l;
    l.panel->ResetControl(level);
    const QStringList names{"Mats", "covers", "Boxes & bags"};
    QSignalSpy fills(l.List(), &ucShowMatrix::DoFill);
    switch (level) {
    case 1:
        l.panel->SetProductGroups(absent ? ListResult<cProductGroup>() : Named<cProductGroup>(names));
        break;
    case 2:
        l.panel->SetPartFamilies(absent ? ListResult<cPartFamily>() : Named<cPartFamily>(names));
        break;
    default:
        l.panel->SetRangeGroups(absent ? ListResult<cRangeGroup>() : Named<cRangeGroup>(names));
        break;
    }
    QVERIFY(l.panel->DescriptionMode());
    QCOMPARE(fills.count(), 1);
    QCOMPARE(fills.first().at(2).toInt(), absent ? 0 : 3);
    QCOMPARE(fills.first().at(3).toInt(), 1);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        auto* cell = Child<WordWrapLabel>(l.panel, QStringLiteral("lblDesc%1").arg(i));
        if (Shown(cell))
            shown << TextMeasurer::DrawnText(cell->Caption());
    }
    // "Boxes & bags", "covers", "Mats" is case-blind order: by character code "covers" would come
    // last.
    QCOMPARE(shown, absent ? QStringList() : QStringList({"Boxes & bags", "covers", "Mats"}));
    // Unlike an absent list of part numbers, an absent child list does not show the nothing-found
    // label.
    QVERIFY(!Shown(Child(l.panel, "lblNothingFound")));
    QCOMPARE(l.List()->LastHeight, 4720);
    // The list's own height is 300 less than the height it records.
    QCOMPARE(l.List()->Height(), 4720 - 300); // as the panel sizes it
}

// The car-type header and the part-number heading hide in description mode and come back when part
// numbers follow; an empty part-number list after description mode leaves both hidden and shows
// the nothing-found label instead.
void tst_ucMainShowPanel_Lists::carTypeHeaderAfterDescriptionMode() {
    Lists l;
    l.panel->SetProductGroups(Named<cProductGroup>({"Mats"}));
    QVERIFY(!l.CarTypeHeaderShown());
    QVERIFY(!Shown(Child(l.panel, "ucLinkLabelU4")));

    l.panel->SetProducts(Numbers({101}));
    QVERIFY(l.CarTypeHeaderShown());
    QVERIFY(Shown(Child(l.panel, "ucLinkLabelU4")));
    QVERIFY(Shown(Child(l.panel, "lblCarType0")));

    l.panel->SetProductGroups(Named<cProductGroup>({"Mats"}));
    l.panel->SetProducts(Numbers({}));
    QVERIFY(!l.CarTypeHeaderShown());
    QVERIFY(!Shown(Child(l.panel, "ucLinkLabelU4")));
    QVERIFY(Shown(Child(l.panel, "lblNothingFound")));
}

QTEST_MAIN(tst_ucMainShowPanel_Lists)
#include "tst_ucMainShowPanel_Lists.moc"
