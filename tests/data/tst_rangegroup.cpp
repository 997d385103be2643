// Range groups and their facets; steering, colour and size values; the
// car-type record.

#include "FixtureDb.h"
#include "cCarType.h"
#include "cColor.h"
#include "cProduct.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

} // namespace

class tst_rangegroup : public QObject {
    Q_OBJECT

private slots:
    void partNumbersInOrderWithTheirProductText() {
        FixtureDb db({kFixture});
        cRangeGroup rg;
        rg.ID = 1000;
        const auto products = rg.GetProducts();
        QVERIFY(products);
        // 5004 has no English product text; 0 and -7 are no entries.
        QList<qint32> ids;
        for (const auto& p : *products)
            ids << p->ID;
        QCOMPARE(ids, (QList<qint32>{5001, 5002, 5003, 5005, 5007}));
        const auto first = products->first();
        QCOMPARE(first->RangeGroupID, 1000);
        QCOMPARE(first->Description, QStringLiteral("Velour mat front"));
        QCOMPARE(first->Image, QStringLiteral("u5001.png"));
        QCOMPARE(first->Picture(), QStringLiteral("u5001.png"));
        QCOMPARE(first->Steering, QString()); // not part of this list
    }

    void facetListsHoldEachPositiveIdOnce() {
        FixtureDb db({kFixture});
        cRangeGroup rg;
        rg.ID = 1000;

        // Car types of every part number, without a language condition:
        // 5004 (no English product text) still adds 10; 0 and -3 are dropped;
        // 18 is listed like any other.
        const auto carTypes = rg.GetCarTypes();
        QCOMPARE(SortedIds(carTypes), (QList<qint32>{10, 11, 12, 18}));
        const auto alpha = ById(carTypes, 10);
        QCOMPARE(alpha->Description, QStringLiteral("Alpha"));
        QCOMPARE(alpha->DescriptionLong, QStringLiteral("Alpha Estate"));
        QCOMPARE(alpha->MopfType, 1);
        QCOMPARE(alpha->MopfDate, QDate(2019, 3, 1));
        QCOMPARE(alpha->MopfType2, 2);
        QCOMPARE(alpha->MopfDate2, QDate(2023, 6, 30));

        // Steering 3 is one entry; the unknown steering 9 keeps an empty text;
        // the NULL steering of 5005 is dropped.
        const auto steerings = rg.GetSteerings();
        QCOMPARE(SortedIds(steerings), (QList<qint32>{1, 2, 3, 9}));
        QCOMPARE(ById(steerings, 3)->Description, QStringLiteral("both"));
        QCOMPARE(ById(steerings, 9)->Description, QString());

        // Colours NULL and 0 are dropped; colour 3 has no English text and is listed empty.
        const auto colors = rg.GetColors();
        QCOMPARE(SortedIds(colors), (QList<qint32>{1, 2, 3}));
        QCOMPARE(ById(colors, 2)->Description, QStringLiteral("Blue"));
        QCOMPARE(ById(colors, 3)->Description, QString());

        const auto sizes = rg.GetSizes();
        QCOMPARE(SortedIds(sizes), (QList<qint32>{1, 2, 3, 4, 5, 7, 8, 9, 10}));
        QCOMPARE(ById(sizes, 7)->Description, QStringLiteral("it's big"));
        QCOMPARE(ById(sizes, 9)->Description, QString());
    }

    void aRangeGroupWithoutPartNumbers() {
        FixtureDb db({kFixture});
        cRangeGroup rg;
        rg.ID = 1002;
        for (bool empty : {rg.GetProducts()->isEmpty(), rg.GetCarTypes()->isEmpty(), rg.GetSteerings()->isEmpty(),
                           rg.GetColors()->isEmpty(), rg.GetSizes()->isEmpty()})
            QVERIFY(empty);
        rg.GetProducerAndImage();
        QCOMPARE(rg.Image, QStringLiteral("rg1002.png"));
        QVERIFY(rg.Producers);
        QVERIFY(rg.Producers->isEmpty());
    }

    void producersAndPicture() {
        FixtureDb db({kFixture});
        cRangeGroup rg;
        rg.ID = 1000;
        rg.Description = QStringLiteral("kept");
        rg.GetProducerAndImage();
        QCOMPARE(rg.Image, QStringLiteral("rg/rg1000.png"));
        QCOMPARE(rg.Description, QStringLiteral("kept"));
        // A NULL name first, then one entry per name in name order; "Acme"
        // and "acme" are one name to the catalogue's text comparison.
        QVERIFY(rg.Producers);
        QCOMPARE(rg.Producers->size(), 3);
        QCOMPARE(rg.Producers->at(0), QString());
        QCOMPARE(rg.Producers->at(1).toLower(), QStringLiteral("acme"));
        QCOMPARE(rg.Producers->at(2), QStringLiteral("Bolt"));

        // A second call replaces the list; a list read before keeps its entries.
        const QStringList before = *rg.Producers;
        rg.ID = 2000;
        rg.GetProducerAndImage();
        QCOMPARE(*rg.Producers, (QStringList{QStringLiteral("Acme")}));
        QCOMPARE(before.size(), 3);

        // An unknown range group: Image stays, the producer list becomes empty.
        rg.ID = 0x7fff;
        rg.GetProducerAndImage();
        QCOMPARE(rg.Image, QStringLiteral("rg2000.png"));
        QVERIFY(rg.Producers->isEmpty());
        QCOMPARE(rg.GetRangeGroupDescription(), QString());
    }

    void rangeGroupFillIn() {
        FixtureDb db({kFixture});
        cRangeGroup rg;
        rg.GetRangeGroupByID(2000);
        QCOMPARE(rg.PartFamilyID, 200);
        QCOMPARE(rg.Description, QStringLiteral("Roof boxes"));
        QCOMPARE(rg.Image, QString());
        cRangeGroup german;
        german.Description = QStringLiteral("as it was");
        german.GetRangeGroupByID(1003);
        QCOMPARE(german.PartFamilyID, 0);
        QCOMPARE(german.Description, QStringLiteral("as it was"));
    }

    void withoutDatabase() {
        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        cRangeGroup rg;
        rg.ID = 1000;
        QVERIFY(rg.GetProducts()->isEmpty());
        QVERIFY(rg.GetCarTypes()->isEmpty());
        QVERIFY(rg.GetSizes()->isEmpty());
        rg.GetProducerAndImage();
        QVERIFY(!rg.Producers);
        QCOMPARE(rg.GetRangeGroupDescription(), QString());
        cCarType car;
        car.ID = 10;
        car.GetCarType();
        QCOMPARE(car.Description, QString());
        QCOMPARE(car.MopfDate, ZeroDate());
        fnJETDataLayer::SetMainWindowState(nullptr);
    }

    void aFailingFacetListGivesNoList() {
        // A colour that is no number fails the colour list of its range group.
        FixtureDb db({kFixture}, QStringLiteral("UPDATE tblUrvoU4Numbers SET ColorID = 'x' WHERE ShrtU4Number = 5002;"));
        cRangeGroup rg;
        rg.ID = 1000;
        QVERIFY(!rg.GetColors().has_value());
        QVERIFY(rg.GetSizes().has_value());
    }

    void colourAndSizeFillIns() {
        FixtureDb db({kFixture});
        cColor color;
        color.ID = 1;
        color.GetColor();
        QCOMPARE(color.Description, QStringLiteral("black"));
        db.state.m_UserLang = QStringLiteral("de");
        color.GetColor();
        QCOMPARE(color.Description, QStringLiteral("schwarz"));
        color.ID = 2; // no German text: the old one stays
        color.GetColor();
        QCOMPARE(color.Description, QStringLiteral("schwarz"));
        db.state.m_UserLang = QStringLiteral("en");

        // ID 0 and below are queried like any other.
        cColor zero;
        zero.GetColor();
        QCOMPARE(zero.Description, QStringLiteral("none"));
        cSize size;
        size.GetSizeByID(-2);
        QCOMPARE(size.Description, QStringLiteral("minus"));
        size.GetSizeByID(8); // NULL text
        QCOMPARE(size.Description, QString());
        size.Description = QStringLiteral("kept");
        size.GetSizeByID(9); // no English text
        QCOMPARE(size.Description, QStringLiteral("kept"));
    }

    void carTypeRecord() {
        FixtureDb db({kFixture});
        // A NULL kind reads 0, a NULL date leaves the date as it was.
        cCarType beta;
        beta.MopfDate = QDate(2000, 1, 1);
        beta.GetCarTypeByID(11);
        QCOMPARE(beta.Description, QStringLiteral("beta"));
        QCOMPARE(beta.MopfType, 1);
        QCOMPARE(beta.MopfDate, QDate(2000, 1, 1));
        QCOMPARE(beta.MopfType2, 0);
        QCOMPARE(beta.MopfDate2, ZeroDate());

        // No text in the user language, or no car-type row: nothing is written.
        for (qint32 id : {15, 16, 99}) {
            cCarType c;
            c.GetCarTypeByID(id);
            QCOMPARE(c.Description, QString());
            QCOMPARE(c.MopfType, 0);
            QCOMPARE(c.MopfDate, ZeroDate());
        }
        cCarType any;
        QVERIFY(!any.GetRemarks(5001).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_rangegroup)
#include "tst_rangegroup.moc"
