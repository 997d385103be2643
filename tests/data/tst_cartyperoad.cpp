// The car-type road: what is linked to one car type, level by level.

#include "FixtureDb.h"
#include "cCarType.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"

namespace {

// The fixture rows that every test here loads on top of the schema; the car-type, group and
// part-number IDs checked below come from it.
const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

// Builds a car type that carries only its ID, so each road method's result depends on that ID and
// the connected catalogue alone, not on any loaded description.
cCarType Car(qint32 id) {
    cCarType c;
    c.ID = id;
    return c;
}

} // namespace

class tst_cartyperoad : public QObject {
    Q_OBJECT

private slots:
    // Walks down the levels: product groups of a car type, then part families under one group,
    // then range groups under a group and family. SortedIds is used where a list is compared as a
    // set rather than in order.
    void hierarchyLevelsOfACarType() {
        FixtureDb db({kFixture});
        const auto groups = Car(10).GetProductGroups();
        QCOMPARE(SortedIds(groups), (QList<qint32>{10, 20, 30}));
        const auto mats = ById(groups, 10);
        QCOMPARE(mats->Description, QStringLiteral("Mats"));
        QCOMPARE(mats->CollectionID, 1);
        QCOMPARE(mats->Image, QString()); // no picture on this road
        QCOMPARE(ById(groups, 20)->CollectionID, 2);

        // Compared exactly: car type 18 is a road of its own.
        QCOMPARE(SortedIds(Car(18).GetProductGroups()), (QList<qint32>{10, 30}));
        QCOMPARE(SortedIds(Car(11).GetProductGroups()), (QList<qint32>{10}));
        // An unknown car type gives a present, empty list, not none, so the arrow here is sound.
        QVERIFY(Car(99).GetProductGroups()->isEmpty());

        const auto families = Car(10).GetPartFamilies(30);
        QCOMPARE(SortedIds(families), (QList<qint32>{300}));
        QCOMPARE(families->first()->ProductGroupID, 30);
        QCOMPARE(families->first()->Description, QStringLiteral("Bars"));

        // Car 12 has range groups under group 10 and family 100 but none under family 101, so the
        // family argument filters the result.
        const auto rangeGroups = Car(12).GetRangeGroups(10, 100);
        QCOMPARE(SortedIds(rangeGroups), (QList<qint32>{1000, 1001}));
        const auto velour = ById(rangeGroups, 1000);
        QCOMPARE(velour->Description, QStringLiteral("Velour mats"));
        QCOMPARE(velour->PartFamilyID, 100);
        QCOMPARE(velour->Image, QString());
        QVERIFY(!velour->Producers);
        QVERIFY(Car(12).GetRangeGroups(10, 101)->isEmpty());
    }

    void partNumbersOfACarType() {
        FixtureDb db({kFixture});
        // Ordered, each once (5005 is linked twice), 0 dropped; 5004 has no
        // English text and is listed empty.
        const auto products = Car(10).GetProducts(10, 100, 1000);
        // Part numbers are compared in the order the query returns them, so the IDs are collected
        // by hand instead of through SortedIds.
        QList<qint32> ids;
        for (const auto& p : *products)
            ids << p->ID;
        QCOMPARE(ids, (QList<qint32>{5001, 5002, 5004, 5005}));
        QCOMPARE(products->at(0)->ProductID, 50);
        QCOMPARE(products->at(0)->Description, QStringLiteral("Velour mat front"));
        // On this road RangeGroupID stays 0 and Image stays empty, even though the list was asked
        // for range group 1000.
        QCOMPARE(products->at(0)->RangeGroupID, 0);
        QCOMPARE(products->at(0)->Image, QString());
        QCOMPARE(products->at(2)->Description, QString());

        // A NULL product: ProductID 0 and an empty text.
        const auto bars = Car(10).GetProducts(30, 300, 3000);
        QCOMPARE(SortedIds(bars), (QList<qint32>{3001, 3002}));
        QCOMPARE(ById(bars, 3002)->ProductID, 0);
        QCOMPARE(ById(bars, 3002)->Description, QString());

        QCOMPARE(SortedIds(Car(18).GetProducts(10, 100, 1000)), (QList<qint32>{5003}));
    }

    // Facet lists for range group 1000. Descriptions come from the English texts, and an ID
    // without a text (steering 9, colour 3) is still listed, with an empty description.
    void facetsOfACarType() {
        FixtureDb db({kFixture});
        const auto steerings = Car(10).GetSteerings(1000);
        QCOMPARE(SortedIds(steerings), (QList<qint32>{1, 2, 9}));
        QCOMPARE(ById(steerings, 1)->Description, QStringLiteral("left"));
        QCOMPARE(ById(steerings, 9)->Description, QString());
        // Steering 3 is a single entry.
        QCOMPARE(SortedIds(Car(18).GetSteerings(1000)), (QList<qint32>{3}));

        const auto colors = Car(10).GetColors(1000);
        QCOMPARE(SortedIds(colors), (QList<qint32>{1, 2, 3}));
        QCOMPARE(ById(colors, 1)->Description, QStringLiteral("black"));
        QCOMPARE(ById(colors, 3)->Description, QString());
        QVERIFY(Car(18).GetColors(1000)->isEmpty()); // 5003 has no colour

        const auto sizes = Car(10).GetSizes(1000);
        QCOMPARE(SortedIds(sizes), (QList<qint32>{1, 2, 5, 7, 8, 9}));
        QCOMPARE(ById(sizes, 5)->Description, QStringLiteral("Gr. #4"));
        // Part numbers without size links: an empty list, not none.
        QVERIFY(Car(10).GetSizes(3000).has_value());
        QVERIFY(Car(10).GetSizes(3000)->isEmpty());
    }

    // First there is no connection, and every road method yields an empty list. Then the catalogue
    // holds a text ColorID for 5002: the colour query fails and returns none, while the steering
    // query on the same range group still succeeds.
    void withoutDatabaseAndOnFailure() {
        {
            MainWindowState state;
            fnJETDataLayer::SetMainWindowState(&state);
            const cCarType car = Car(10);
            QVERIFY(car.GetProductGroups()->isEmpty());
            QVERIFY(car.GetPartFamilies(10)->isEmpty());
            QVERIFY(car.GetRangeGroups(10, 100)->isEmpty());
            QVERIFY(car.GetProducts(10, 100, 1000)->isEmpty());
            QVERIFY(car.GetSteerings(1000)->isEmpty());
            QVERIFY(car.GetColors(1000)->isEmpty());
            QVERIFY(car.GetSizes(1000)->isEmpty());
            // Clears the pointer before the local state leaves its scope, so no later call is
            // handed a destroyed object.
            fnJETDataLayer::SetMainWindowState(nullptr);
        }
        FixtureDb db({kFixture}, QStringLiteral("UPDATE tblUrvoU4Numbers SET ColorID = 'x' WHERE ShrtU4Number = 5002;"));
        QVERIFY(!Car(10).GetColors(1000).has_value());
        QVERIFY(Car(10).GetSteerings(1000).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_cartyperoad)
#include "tst_cartyperoad.moc"
