// Part numbers: list-row data, details, picture, remarks, spare-part
// numbers and the path in the hierarchy.

#include "FixtureDb.h"
#include "cAPartNumbers.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cRemark.h"

#include <QLocale>

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

QStringList SplitSizes(const QString& size) {
    QStringList parts = size.split(QStringLiteral(", "));
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Every detail field set to "old", to show which ones a fill-in writes.
cProduct OldDetails(qint32 id) {
    cProduct p;
    p.ID = id;
    const QString old = QStringLiteral("old");
    p.Steering = p.Color = p.Size = p.Image = old;
    for (void (cProduct::*set)(const QString&) :
         {&cProduct::SetClassification, &cProduct::SetPrice, &cProduct::SetPriceSymbol, &cProduct::SetPriceGroup,
          &cProduct::SetProducer, &cProduct::SetProduceCountry, &cProduct::SetRangeGroupDescription})
        (p.*set)(old);
    return p;
}

class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : m_Old(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_Old); }

private:
    QLocale m_Old;
};

} // namespace

class tst_product : public QObject {
    Q_OBJECT

private slots:
    void shortInfo() {
        FixtureDb db({kFixture});
        cProduct p;
        p.ID = 5001;
        p.GetShortInfo();
        QCOMPARE(p.Steering, QStringLiteral("left"));
        QCOMPARE(p.Color, QStringLiteral("black"));
        QCOMPARE(SplitSizes(p.Size), (QStringList{QStringLiteral("112 cm"), QStringLiteral("12 cm")}));
        QCOMPARE(p.Description, QStringLiteral("Velour mat front"));

        // Three size links with two distinct texts ("L" and "l" are one);
        // no colour clears the colour the record held.
        cProduct both;
        both.ID = 5003;
        both.Color = QStringLiteral("old");
        both.GetShortInfo();
        QCOMPARE(both.Steering, QStringLiteral("both"));
        QCOMPARE(both.Color, QString());
        const QStringList sizes = SplitSizes(both.Size);
        QCOMPARE(sizes.size(), 2);
        QCOMPARE(sizes.at(0).toUpper(), QStringLiteral("L"));
        QCOMPARE(sizes.at(1), QStringLiteral("XL"));

        // Unknown steering: empty; colour 0: empty; no English product text: kept.
        cProduct unknown;
        unknown.ID = 5004;
        unknown.Steering = unknown.Color = unknown.Description = QStringLiteral("old");
        unknown.GetShortInfo();
        QCOMPARE(unknown.Steering, QString());
        QCOMPARE(unknown.Color, QString());
        QCOMPARE(unknown.Size, QStringLiteral("Gr. #4"));
        QCOMPARE(unknown.Description, QStringLiteral("old"));

        // A colour without English text keeps the old one; a NULL size text
        // adds nothing to the joined sizes, not even a separator.
        cProduct nulls;
        nulls.ID = 5005;
        nulls.Color = QStringLiteral("old");
        nulls.GetShortInfo();
        QCOMPARE(nulls.Steering, QString());
        QCOMPARE(nulls.Color, QStringLiteral("old"));
        QCOMPARE(nulls.Size, QStringLiteral("it's big"));

        // No size links keep the size; a part number that does not exist
        // clears only the colour.
        cProduct missing;
        missing.ID = 9999;
        missing.Steering = missing.Color = missing.Size = missing.Description = QStringLiteral("old");
        missing.GetShortInfo();
        QCOMPARE(missing.Steering, QStringLiteral("old"));
        QCOMPARE(missing.Color, QString());
        QCOMPARE(missing.Size, QStringLiteral("old"));
        QCOMPARE(missing.Description, QStringLiteral("old"));
    }

    void descriptionCollectionAndCarTypes() {
        FixtureDb db({kFixture});
        cProduct p;
        p.GetProductByID(5001); // reads ProductID, which is 0
        QCOMPARE(p.ID, 5001);
        QCOMPARE(p.Description, QString());
        p.ProductID = 52;
        p.GetProduct();
        QCOMPARE(p.Description, QStringLiteral("Rubber O'Neil mat"));

        QCOMPARE(p.GetCollectionID(), 1);
        p.ID = 2001;
        QCOMPARE(p.GetCollectionID(), 2);
        p.ID = 5007; // its product group has no row
        QCOMPARE(p.GetCollectionID(), 0);
        p.ID = 9999;
        QCOMPARE(p.GetCollectionID(), 0);

        p.ID = 5001; // link to car type 0 is left out
        auto carTypes = p.GetCarTypes();
        QVERIFY(carTypes);
        QList<qint32> ids;
        for (const auto& c : *carTypes)
            ids << c->ID;
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint32>{10, 12}));
        for (const auto& c : *carTypes)
            QVERIFY(!c->Description.isEmpty());
        p.ID = 5005; // two links to one car type
        QCOMPARE(p.GetCarTypes()->size(), 1);
        p.ID = 5007;
        QVERIFY(p.GetCarTypes().has_value());
        QVERIFY(p.GetCarTypes()->isEmpty());
    }

    void detailsAndPrices() {
        FixtureDb db({kFixture});
        LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        db.state.m_UserCountry = 1;
        cProduct p = OldDetails(5001);
        p.GetInfo();
        QCOMPARE(p.Steering, QStringLiteral("left"));
        QCOMPARE(p.Classification(), QStringLiteral("Accessory"));
        QCOMPARE(p.Color, QStringLiteral("black"));
        QVERIFY(p.Size == QStringLiteral("112 cm") || p.Size == QStringLiteral("12 cm")); // one size only
        QCOMPARE(p.Price(), QStringLiteral("12.50"));
        QCOMPARE(p.PriceSymbol(), QStringLiteral("€"));
        QCOMPARE(p.PriceGroup(), QStringLiteral("A"));
        QCOMPARE(p.Producer(), QStringLiteral("Acme"));
        QCOMPARE(p.ProduceCountry(), QStringLiteral("Germany"));
        QCOMPARE(p.Image, QStringLiteral("u5001.png"));
        QCOMPARE(p.RangeGroupDescription(), QString());

        // The other price country.
        db.state.m_UserCountry = 2;
        p.GetInfo();
        QCOMPARE(p.Price(), QStringLiteral("13.00"));
        QCOMPARE(p.PriceSymbol(), QStringLiteral("EUR"));
        QCOMPARE(p.PriceGroup(), QStringLiteral("B"));

        // No classification text in the user language: only the
        // classification is empty; colour, producer and country are read.
        db.state.m_UserCountry = 1;
        cProduct noType = OldDetails(5002);
        noType.GetInfo();
        QCOMPARE(noType.Classification(), QString());
        QCOMPARE(noType.Steering, QStringLiteral("right"));
        QCOMPARE(noType.Color, QStringLiteral("Blue"));
        QCOMPARE(noType.Producer(), QStringLiteral("Bolt"));
        QCOMPARE(noType.ProduceCountry(), QStringLiteral("Austria"));
        QCOMPARE(noType.Image, QString());
        // A price of 0 (stored as a number) shows no price; its group is still read.
        QCOMPARE(noType.Price(), QString());
        QCOMPARE(noType.PriceGroup(), QStringLiteral("C"));
        db.state.m_UserCountry = 2;
        noType.GetInfo();
        QCOMPARE(noType.Price(), QStringLiteral("1234.50")); // no grouping
        QCOMPARE(noType.PriceGroup(), QString());

        // NULL colour, producer and country: empty without a query; a NULL price: empty.
        db.state.m_UserCountry = 1;
        cProduct nulls = OldDetails(5003);
        nulls.GetInfo();
        QCOMPARE(nulls.Color, QString());
        QCOMPARE(nulls.Producer(), QString());
        QCOMPARE(nulls.ProduceCountry(), QString());
        QCOMPARE(nulls.Price(), QString());
        QCOMPARE(nulls.PriceGroup(), QStringLiteral("D"));
        QCOMPARE(nulls.Steering, QStringLiteral("both"));

        // A stored price that is no number is passed on as it stands.
        cProduct text = OldDetails(5006);
        text.GetInfo();
        QCOMPARE(text.Price(), QStringLiteral("n/a"));

        // A country without currency and without a price row for the part.
        db.state.m_UserCountry = 3;
        cProduct noPrice = OldDetails(5001);
        noPrice.GetInfo();
        QCOMPARE(noPrice.PriceSymbol(), QString());
        QCOMPARE(noPrice.Price(), QStringLiteral("old"));
        QCOMPARE(noPrice.PriceGroup(), QStringLiteral("old"));
        QCOMPARE(noPrice.RangeGroupDescription(), QString());
        // A price country that does not exist keeps the currency too.
        db.state.m_UserCountry = 0;
        noPrice.GetInfo();
        QCOMPARE(noPrice.PriceSymbol(), QString());

        // A part number that does not exist: the ID-dependent texts become empty.
        cProduct missing = OldDetails(9999);
        missing.GetInfo();
        QCOMPARE(missing.Steering, QStringLiteral("old"));
        QCOMPARE(missing.Classification(), QStringLiteral("old"));
        QCOMPARE(missing.Color, QString());
        QCOMPARE(missing.Producer(), QString());
        QCOMPARE(missing.Size, QStringLiteral("old"));
    }

    void priceUsesTheRegionalDecimalSeparator() {
        FixtureDb db({kFixture});
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        db.state.m_UserCountry = 1;
        cProduct p;
        p.ID = 5001;
        p.GetInfo();
        QCOMPARE(p.Price(), QStringLiteral("12,50"));
        db.state.m_UserCountry = 2;
        p.ID = 5002;
        p.GetInfo();
        QCOMPARE(p.Price(), QStringLiteral("1234,50"));
    }

    void aFailingDetailQueryKeepsWhatWasWritten() {
        FixtureDb db({kFixture}, QStringLiteral("UPDATE tblUrvoU4Numbers SET CountryID = 'x' WHERE ShrtU4Number = 5001;"));
        cProduct p = OldDetails(5001);
        p.GetInfo();
        QCOMPARE(p.Steering, QStringLiteral("left"));
        QCOMPARE(p.Image, QStringLiteral("u5001.png"));
        QCOMPARE(p.Color, QStringLiteral("old"));
        QCOMPARE(p.RangeGroupDescription(), QStringLiteral("old"));
        QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
    }

    void picture() {
        FixtureDb db({kFixture});
        using fnJETDataLayer::GetProductPicture;
        QCOMPARE(GetProductPicture(5001, 0, 0), QStringLiteral("u5001.png"));
        QCOMPARE(GetProductPicture(5001, 0, 10), QStringLiteral("u5001-10.png"));
        // An empty picture on the car type goes to the range group, never to the part's own.
        QCOMPARE(GetProductPicture(5001, 0, 12), QStringLiteral("rg/rg1000.png"));
        QCOMPARE(GetProductPicture(5001, 0, 11), QStringLiteral("rg/rg1000.png")); // no link row
        QCOMPARE(GetProductPicture(5002, 0, 0), QStringLiteral("rg/rg1000.png"));
        QCOMPARE(GetProductPicture(5006, 0, 0), QStringLiteral("dummy"));
        QCOMPARE(GetProductPicture(9999, 0, 0), QStringLiteral("dummy"));
        QCOMPARE(GetProductPicture(5001, 3000, 0), GetProductPicture(5001, 0, 0));
    }

    void remarksCarryTheNotesOfTheirOwnCarType() {
        FixtureDb db({kFixture});
        db.state.strAB = QStringLiteral("from");
        db.state.strBIS = QStringLiteral("until");
        cProduct p;
        p.ID = 5001;
        const auto remarks = p.GetRemarks();
        QVERIFY(remarks);
        QStringList lines;
        for (const auto& r : *remarks)
            lines << r->sCarType + QLatin1Char('|') + r->sRemark;
        // Left out: no English car-type text (15), no car-type row (16), no
        // English remark text (remark 3). Car type 11 has kind 1 and no date:
        // no note, although the row before it has a date.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(0), QStringLiteral(" from 02/2018|Needs adapter")); // NULL car-type text
        QStringList alpha = lines.mid(1, 2);
        alpha.sort();
        QCOMPARE(alpha, (QStringList{QStringLiteral("Alpha from 03/2019 until 06/2023|Needs adapter"),
                                     QStringLiteral("Alpha from 03/2019 until 06/2023|Only with roof rails")}));
        QCOMPARE(lines.mid(3), (QStringList{QStringLiteral("beta|Needs adapter"),
                                            QStringLiteral("Delta from 01/2020 from 05/2022|Only with roof rails"),
                                            QStringLiteral("Epsilon|Needs adapter"),
                                            QStringLiteral("Gamma until 09/2021|Only with roof rails")}));

        // The words are read at every call.
        db.state.strAB = QStringLiteral("ab");
        p.ID = 5002;
        QCOMPARE(p.GetRemarks()->first()->sCarType, QStringLiteral("Alpha ab 03/2019 until 06/2023"));
        p.ID = 9999;
        QVERIFY(p.GetRemarks()->isEmpty());
    }

    void sparePartNumbers() {
        FixtureDb db({kFixture});
        cProduct p;
        p.ID = 5001;
        const auto pairs = p.GetAPartNumbers();
        QVERIFY(pairs);
        QStringList texts;
        for (const auto& a : *pairs)
            texts << a->APartNumber1 + QLatin1Char('/') + a->APartNumber2;
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("A-1/A-2"), QStringLiteral("B-1/")}));
        p.ID = 2001;
        QVERIFY(p.GetAPartNumbers()->isEmpty());
    }

    void path() {
        FixtureDb db({kFixture});
        cProduct p;
        p.ID = 5001;
        QVERIFY(p.CheckProduct());
        QCOMPARE((QStringList{p.Collection(), p.ProductGroup(), p.PartFamily(), p.RangeGroup(), p.Product()}),
                 (QStringList{QStringLiteral("Interior"), QStringLiteral("Mats"), QStringLiteral("Floor mats"),
                              QStringLiteral("Velour mats"), QStringLiteral("Velour mat front")}));
        // A product without English text, a product group without a row, a
        // part number that does not exist: not found, outputs unchanged.
        for (qint32 id : {5004, 5007, 9999}) {
            cProduct q;
            q.ID = id;
            q.SetCollection(QStringLiteral("old"));
            q.SetProduct(QStringLiteral("old"));
            QVERIFY(!q.CheckProduct());
            QCOMPARE(q.Collection(), QStringLiteral("old"));
            QCOMPARE(q.Product(), QStringLiteral("old"));
        }
        db.state.m_UserLang = QStringLiteral("de");
        QVERIFY(p.CheckProduct());
        QCOMPARE(p.Collection(), QStringLiteral("Innenraum"));
        QCOMPARE(p.Product(), QStringLiteral("Velourmatte vorn"));
    }

    void aFailingPathIsNotFound() {
        // A product-text table the statement cannot read: its text is computed
        // by an expression that fails (an integer overflow).
        FixtureDb db({kFixture}, QStringLiteral("DROP TABLE tblUrvoProductDescription;"
                                                "CREATE TABLE tblUrvoProductDescription (ProductID INTEGER, Lang TEXT);"
                                                "INSERT INTO tblUrvoProductDescription VALUES (50, 'en');"
                                                "PRAGMA writable_schema = ON;"
                                                "UPDATE sqlite_master SET sql = 'CREATE TABLE tblUrvoProductDescription (ProductID INTEGER, Lang TEXT, "
                                                "Description TEXT GENERATED ALWAYS AS (abs(ProductID * 0 - 9223372036854775807 - 1)))' "
                                                "WHERE name = 'tblUrvoProductDescription';"
                                                "PRAGMA writable_schema = OFF;"));
        cProduct p;
        p.ID = 5001;
        p.SetCollection(QStringLiteral("old"));
        QVERIFY(!p.CheckProduct());
        QCOMPARE(p.Collection(), QStringLiteral("old"));
        QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
    }

    void withoutDatabase() {
        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        cProduct p = OldDetails(5001);
        p.GetInfo();
        p.GetShortInfo();
        QCOMPARE(p.Color, QStringLiteral("old"));
        QCOMPARE(p.RangeGroupDescription(), QStringLiteral("old"));
        QVERIFY(p.GetCarTypes()->isEmpty());
        QVERIFY(p.GetRemarks()->isEmpty());
        QVERIFY(p.GetAPartNumbers()->isEmpty());
        QCOMPARE(p.GetCollectionID(), 0);
        QVERIFY(!p.CheckProduct());
        QCOMPARE(fnJETDataLayer::GetProductPicture(5001, 0, 0), QString());
        fnJETDataLayer::SetMainWindowState(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_product)
#include "tst_product.moc"
