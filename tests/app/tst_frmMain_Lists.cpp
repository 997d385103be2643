// The main window's list-filling conventions: placeholders, the sorted fill,
// the part-number entry, car-type labels, joined texts and steering entries.

#include "FlexGrid.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cSteering.h"
#include "frmMain_Lists.h"

#include <QtTest>

using namespace MainWindowLists;

namespace {

// The entries a control received.
struct Received {
    // The titles and ids grow in step: each call of the callback from Add appends one pair.
    QStringList titles;
    QList<qint32> ids;
    // The callback captures this, so the Received must outlive every call; each test keeps it
    // alive until its comparisons.
    AddEntry Add() {
        return [this](const QString& Title, qint32 Data) {
            titles << Title;
            ids << Data;
        };
    }
};

// Sets only ID and Description; every other field keeps its default.
template <class T> std::shared_ptr<T> Make(qint32 id, const QString& description = QString()) {
    auto object = std::make_shared<T>();
    object->ID = id;
    object->Description = description;
    return object;
}

} // namespace

class tst_frmMain_Lists : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the dash counts on either side of "//"; for the select placeholder that is 32
    // + 2 + 34 = 68 characters.
    void placeholders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dashesBefore");
        QTest::addColumn<int>("dashesAfter");
        QTest::newRow("select") << SelectPlaceholder() << 32 << 34;
        QTest::newRow("facet") << FacetPlaceholder() << 30 << 32;
        QTest::newRow("car-type facet") << CarTypeFacetPlaceholder() << 30 << 31;
    }
    void placeholders() {
        QFETCH(QString, text);
        QFETCH(int, dashesBefore);
        QFETCH(int, dashesAfter);
        QCOMPARE(text, QString(dashesBefore, '-') + "//" + QString(dashesAfter, '-'));
    }

    // By these rows kind 1 adds "from", kind 2 adds "until", and other kinds add nothing; the
    // second kind adds a note only when it is 2. The dates lose their day: 15 March 2007 reads
    // "03/2007".
    void carTypeLabels_data() {
        QTest::addColumn<int>("kind1");
        QTest::addColumn<int>("kind2");
        QTest::addColumn<QString>("label");
        QTest::newRow("no model update") << 0 << 0 << "Golf Variant (Golf)";
        QTest::newRow("from, from: one from note") << 1 << 1 << "Golf Variant (Golf from 03/2007)";
        QTest::newRow("until, until: two until notes")
            << 2 << 2 << "Golf Variant (Golf until 03/2007 until 12/2010)";
        QTest::newRow("none, until: the second date") << 0 << 2 << "Golf Variant (Golf until 12/2010)";
        QTest::newRow("from, until") << 1 << 2 << "Golf Variant (Golf from 03/2007 until 12/2010)";
        QTest::newRow("until, from: the second adds nothing")
            << 2 << 1 << "Golf Variant (Golf until 03/2007)";
        QTest::newRow("another kind adds nothing") << 3 << 3 << "Golf Variant (Golf)";
    }
    void carTypeLabels() {
        QFETCH(int, kind1);
        QFETCH(int, kind2);
        QFETCH(QString, label);
        cCarType car;
        car.ID = 7;
        car.Description = "Golf";
        car.DescriptionLong = "Golf Variant";
        car.MopfType = kind1;
        car.MopfDate = QDate(2007, 3, 15);
        car.MopfType2 = kind2;
        car.MopfDate2 = QDate(2010, 12, 1);
        QCOMPARE(CarTypeLabel(car, "from", "until"), label);
    }

    // Only a single empty text joins to nothing; two empty texts still get the separator between
    // them.
    void joinedText_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("joined");
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("one") << QStringList{"Thule"} << "Thule";
        QTest::newRow("one empty text: no lone separator") << QStringList{""} << "";
        QTest::newRow("three, in the order given")
            << QStringList{"Thule", "Atera", "Mont Blanc"} << "Thule, Atera, Mont Blanc";
        QTest::newRow("two empty texts") << QStringList{"", ""} << ", ";
    }
    void joinedText() {
        QFETCH(QStringList, texts);
        QFETCH(QString, joined);
        QCOMPARE(JoinedText(texts), joined);
    }

    // The grid's leftover row must not appear in the result. The sort is case-insensitive, with
    // lower case first on a tie: "golf" before "Golf". An empty list gives an empty text.
    void sortedJoinedTextUsesTheEmptiedBuffer() {
        FlexGrid grid;
        grid.AddItem({"left over", "99"});
        QCOMPARE(SortedJoinedText(grid, {"polo", "Golf", "Polo", "golf"}), QString("golf, Golf, polo, Polo"));
        QCOMPARE(SortedJoinedText(grid, {}), QString());
    }

    // Side 1 gives "L", side 2 gives "R", side 3 gives both, and the output is always ordered L
    // then R; sides 4 and 0 give nothing.
    void steeringEntries_data() {
        QTest::addColumn<QList<int>>("sides");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint32>>("ids");
        QTest::newRow("left") << QList<int>{1} << QStringList{"L"} << QList<qint32>{1};
        QTest::newRow("right") << QList<int>{2} << QStringList{"R"} << QList<qint32>{2};
        QTest::newRow("both sides") << QList<int>{3} << QStringList{"L", "R"} << QList<qint32>{1, 2};
        QTest::newRow("left and right") << QList<int>{2, 1} << QStringList{"L", "R"} << QList<qint32>{1, 2};
        QTest::newRow("other IDs") << QList<int>{4, 0} << QStringList{} << QList<qint32>{};
    }
    void steeringEntries() {
        QFETCH(QList<int>, sides);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint32>, ids);
        CatalogueList<cSteering> steerings;
        for (int side : sides)
            steerings << Make<cSteering>(side);
        FlexGrid grid;
        // A leftover row that must not reach the entries.
        grid.AddItem({"A", "5"});
        Received got;
        SteeringEntries(grid, steerings, got.Add());
        QCOMPARE(got.titles, titles);
        QCOMPARE(got.ids, ids);
    }

    // Equal titles keep their input order (ids 2 then 7), "bike rack" sorts before "Bike rack",
    // and a negative id passes through unchanged.
    void sortedFillKeepsEachEntrysID() {
        FlexGrid grid;
        grid.AddItem({"A", "5"}); // a previous use's row
        Received got;
        SortedFill(grid,
                   {{"Roof box", 4}, {"bike rack", 9}, {"Bike rack", 2}, {"Bike rack", 7}, {"Awning", -3}},
                   got.Add());
        QCOMPARE(got.titles, (QStringList{"Awning", "bike rack", "Bike rack", "Bike rack", "Roof box"}));
        QCOMPARE(got.ids, (QList<qint32>{-3, 9, 2, 7, 4}));
    }

    // Without a grid, the entries come out in the order given, unsorted.
    void plainFillKeepsTheQueryOrder() {
        Received got;
        PlainFill({{"Zubehör", 3}, {"Anhänger", 1}}, got.Add());
        QCOMPARE(got.titles, (QStringList{"Zubehör", "Anhänger"}));
        QCOMPARE(got.ids, (QList<qint32>{3, 1}));
    }

    // The title is "U4", then the ID, two spaces and the description; an empty description leaves
    // the two spaces: "U412  ". The data is the ID.
    void partNumberEntries() {
        const Entries entries =
            PartNumberEntries({Make<cProduct>(4711, "Roof box 420"), Make<cProduct>(12, "")});
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].Title, QString("U44711  Roof box 420"));
        QCOMPARE(entries[0].Data, 4711);
        QCOMPARE(entries[1].Title, QString("U412  "));
    }

    // A default ListResult counts as an empty list; one that holds a list yields that list.
    void anAbsentListCountsAsEmpty() {
        QVERIFY(OrEmpty(ListResult<cProduct>()).isEmpty());
        QCOMPARE(OrEmpty(ListResult<cProduct>(CatalogueList<cProduct>{Make<cProduct>(1)})).size(), 1);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_frmMain_Lists)
#include "tst_frmMain_Lists.moc"
