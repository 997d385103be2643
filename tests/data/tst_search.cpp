// The word search, the range-group filter and the size condition.

#include "CompletionText.h"
#include "FixtureDb.h"
#include "QueryRunner.h"
#include "cProduct.h"

#include <QLoggingCategory>

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");
const QString kTwoRows = QStringLiteral("tests/data/fixture_tworows.sql");

// The part-number index declared unique over the rows it holds, as a damaged
// catalogue may declare it: the engine takes the declaration as it stands.
const QString kFalselyUnique = QStringLiteral(
    "PRAGMA writable_schema = ON;"
    "UPDATE sqlite_master SET sql = 'CREATE UNIQUE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number)' "
    "WHERE name = 'ixU4Numbers_Number';"
    "PRAGMA writable_schema = OFF;");

QList<qint32> Ids(const ListResult<cProduct>& list) {
    QList<qint32> ids;
    for (const auto& p : *list)
        ids << p->ID;
    return ids;
}

const QList<qint32> kAllWithTexts{2001, 3001, 5001, 5002, 5003, 5005, 5006, 5007};
const QList<qint32> kVelour{5001, 5002, 5003, 5005, 5007};

QStringList g_Log;
void CaptureLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "urvo.data")
        g_Log << message;
}

} // namespace

class tst_search : public QObject {
    Q_OBJECT

private slots:
    void words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint32>>("expected");
        QTest::newRow("empty") << QString() << kAllWithTexts;
        QTest::newRow("blanks only") << QStringLiteral("   ") << kAllWithTexts;
        QTest::newRow("one word") << QStringLiteral("velour") << kVelour;
        QTest::newRow("case") << QStringLiteral("VELOUR") << kVelour;
        QTest::newRow("repeated blanks") << QStringLiteral("  velour   front ") << QList<qint32>{5001, 5005};
        QTest::newRow("word twice") << QStringLiteral("velour velour") << kVelour;
        // "mats" is in the range-group text only, "front" in the product text only.
        QTest::newRow("two texts") << QStringLiteral("mats front") << QList<qint32>{5001, 5005};
        QTest::newRow("quote") << QStringLiteral("O'Neil") << QList<qint32>{5003};
        QTest::newRow("any one") << QStringLiteral("r??f") << QList<qint32>{2001, 3001};
        QTest::newRow("digit") << QStringLiteral("#00") << QList<qint32>{2001};
        QTest::newRow("set") << QStringLiteral("b[ao][rx]") << QList<qint32>{2001, 3001};
        QTest::newRow("any run") << QStringLiteral("mat*front") << QList<qint32>{5001, 5005};
        QTest::newRow("tab belongs to the word") << QStringLiteral("mat\tfront") << QList<qint32>{};
        QTest::newRow("percent stands for itself") << QStringLiteral("%") << QList<qint32>{};
        QTest::newRow("underscore stands for itself") << QStringLiteral("_") << QList<qint32>{};
        // The German range-group text never matches an English search, not
        // even through the product text's alternative.
        QTest::newRow("other language") << QStringLiteral("Velourmatte") << QList<qint32>{};
    }

    void words() {
        QFETCH(QString, text);
        QFETCH(QList<qint32>, expected);
        FixtureDb db({kFixture});
        const auto result = fnJETDataLayer::SearchProducts(text, 0, 0, 0);
        QVERIFY(result);
        QCOMPARE(Ids(result), expected);
    }

    void wordSplitting() {
        using fnJETDataLayer::SearchWords;
        QCOMPARE(SearchWords(QString()), QStringList());
        QCOMPARE(SearchWords(QStringLiteral("   ")), QStringList());
        QCOMPARE(SearchWords(QStringLiteral(" a  b\tc a ")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b\tc"), QStringLiteral("a")}));
    }

    void searchRestrictions() {
        FixtureDb db({kFixture});
        using fnJETDataLayer::SearchProducts;
        // Car type exactly: 5003 is linked only to car type 18.
        QCOMPARE(Ids(SearchProducts(QString(), 10, 0, 0)), (QList<qint32>{2001, 3001, 5001, 5002, 5005}));
        QCOMPARE(Ids(SearchProducts(QString(), 18, 0, 0)), (QList<qint32>{3001, 5003}));
        QCOMPARE(Ids(SearchProducts(QString(), 0, 2, 0)), (QList<qint32>{2001, 5002}));
        QCOMPARE(Ids(SearchProducts(QStringLiteral("velour"), 10, 2, 0)), (QList<qint32>{5002}));

        // Each part number once, filled with its short information.
        const auto result = SearchProducts(QStringLiteral("front"), 10, 0, 0);
        QCOMPARE(Ids(result), (QList<qint32>{5001, 5005}));
        QCOMPARE(result->first()->Description, QStringLiteral("Velour mat front"));
        QCOMPARE(result->first()->Steering, QStringLiteral("left"));
        QCOMPARE(result->first()->Color, QStringLiteral("black"));
    }

    void aPartNumberWithTwoRows_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<qint32>("carType");
        QTest::newRow("index not unique") << QString() << 0;
        QTest::newRow("index not unique, car type") << QString() << 10;
        QTest::newRow("index falsely unique") << kFalselyUnique << 0;
        QTest::newRow("index falsely unique, car type") << kFalselyUnique << 10;
    }

    // The list shows the row of a part number that its short information and
    // its details read, whichever row the search met first, and for a part
    // number found by its second row alone, the first one all the same.
    // Where the index says one row a part number but its rows break it (the
    // engine's integrity check finds such a file damaged), a part number
    // found by its second row alone shows that row when the search has no
    // car type: telling would take a statement for every part number found.
    // With a car type it reads every row of the car type's part numbers,
    // both of 7021 among them, and leaves 7021 to the per-row read.
    void aPartNumberWithTwoRows() {
        QFETCH(QString, index);
        QFETCH(qint32, carType);
        FixtureDb db({kFixture, kTwoRows}, index);
        const auto result = fnJETDataLayer::SearchProducts(QStringLiteral("seat"), carType, 0, 0);
        QVERIFY(result);
        QCOMPARE(result->size(), 21);
        const bool secondRowShown = !index.isEmpty() && carType == 0;
        for (const auto& p : *result) {
            if (p->ID == 7021 && secondRowShown)
                continue;
            cProduct alone;
            alone.ID = p->ID;
            alone.GetShortInfo();
            QCOMPARE(ShortInfoOf(*p), ShortInfoOf(alone));
        }
        if (!secondRowShown)
            QCOMPARE(ById(result, 7021)->Color, QStringLiteral("black"));
        const auto twin = ById(result, 7010);
        QCOMPARE(twin->Steering, QStringLiteral("left"));
        QCOMPARE(twin->Color, QStringLiteral("black"));
        cProduct detail;
        detail.ID = 7010;
        detail.GetInfo();
        QCOMPARE(detail.Steering, twin->Steering);
        QCOMPARE(detail.Color, twin->Color);
    }

    void sizes_data() {
        QTest::addColumn<qint32>("size");
        QTest::addColumn<QList<qint32>>("expected");
        // '112 cm' contains '12 cm', not the other way round.
        QTest::newRow("contained") << 2 << QList<qint32>{5001, 5002};
        QTest::newRow("containing") << 1 << QList<qint32>{5001};
        // 'L' is in 'l', 'XL' and 'Gr. #4 XL' (letter case ignored).
        QTest::newRow("case") << 3 << QList<qint32>{5003, 5006};
        QTest::newRow("quote") << 7 << QList<qint32>{5005};
        // A NULL text restricts nothing.
        QTest::newRow("null text") << 8 << kAllWithTexts;
        // No English text: every size with an English text (size 0 'zero' of
        // 2001 included); only part numbers without such a link drop out.
        QTest::newRow("no text") << 9 << QList<qint32>{2001, 5001, 5002, 5003, 5005, 5006};
    }

    void sizes() {
        QFETCH(qint32, size);
        QFETCH(QList<qint32>, expected);
        FixtureDb db({kFixture});
        const auto result = fnJETDataLayer::SearchProducts(QString(), 0, 0, size);
        QVERIFY(result);
        QCOMPARE(Ids(result), expected);
    }

    void sizeCondition() {
        FixtureDb db({kFixture});
        using fnJETDataLayer::BuildSizeFilter;
        QCOMPARE(BuildSizeFilter(8), QString());
        // 'Gr. #4' does not match itself as a pattern; the chosen size still counts.
        QCOMPARE(BuildSizeFilter(5), QStringLiteral("tblUrvoLinkSizeU4Numbers.SizeID IN (5)"));
        QCOMPARE(Ids(fnJETDataLayer::FilterProducts(1000, 0, 0, 5, 0)), (QList<qint32>{5004}));
        const QString contained = BuildSizeFilter(2);
        QVERIFY(contained.startsWith(QStringLiteral("tblUrvoLinkSizeU4Numbers.SizeID IN (")));
        QStringList ids = contained.section(QLatin1Char('('), 1).chopped(1).split(QStringLiteral(", "));
        ids.sort();
        QCOMPARE(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        fnJETDataLayer::DisconnectDatabase();
        QCOMPARE(BuildSizeFilter(2), QString());
    }

    void manySizesDoNotOverflowTheStatement() {
        // 1500 sizes containing '12 cm': too many for a chain of ORs.
        FixtureDb db({kFixture}, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 1599) INSERT INTO tblUrvoSizeDescription "
                                                "SELECT i, 'en', 'Box 12 cm ' || i FROM n;"));
        QCOMPARE(Ids(fnJETDataLayer::SearchProducts(QString(), 0, 0, 2)), (QList<qint32>{5001, 5002}));
        QCOMPARE(Ids(fnJETDataLayer::FilterProducts(1000, 0, 0, 2, 0)), (QList<qint32>{5001, 5002}));
    }

    void filter_data() {
        QTest::addColumn<qint32>("rangeGroup");
        QTest::addColumn<qint32>("carType");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<qint32>("size");
        QTest::addColumn<qint32>("steering");
        QTest::addColumn<QList<qint32>>("expected");
        // Every row of the range group, whatever its number and language.
        QTest::newRow("range group only") << 1000 << 0 << 0 << 0 << 0
                                          << QList<qint32>{-7, 0, 5001, 5002, 5003, 5004, 5005, 5007};
        // Car type 18 fits every car type; part numbers without links drop out.
        QTest::newRow("car type") << 1000 << 10 << 0 << 0 << 0 << QList<qint32>{0, 5001, 5002, 5003, 5004, 5005};
        QTest::newRow("car type or 18") << 1000 << 11 << 0 << 0 << 0 << QList<qint32>{5002, 5003};
        // Steering 3 fits both sides; a NULL steering (5005) fits none.
        QTest::newRow("left") << 1000 << 0 << 0 << 0 << 1 << QList<qint32>{-7, 0, 5001, 5003, 5007};
        QTest::newRow("right") << 1000 << 0 << 0 << 0 << 2 << QList<qint32>{5002, 5003};
        QTest::newRow("both") << 1000 << 0 << 0 << 0 << 3 << QList<qint32>{5003};
        QTest::newRow("colour") << 1000 << 0 << 1 << 0 << 0 << QList<qint32>{-7, 0, 5001, 5007};
        QTest::newRow("size") << 1000 << 0 << 0 << 3 << 0 << QList<qint32>{5003};
        QTest::newRow("combined") << 1000 << 10 << 0 << 0 << 1 << QList<qint32>{0, 5001, 5003};
        // The alternatives stay inside their range group.
        QTest::newRow("car type 18 elsewhere") << 1001 << 10 << 0 << 0 << 0 << QList<qint32>{};
        QTest::newRow("steering 3 elsewhere") << 1001 << 0 << 0 << 0 << 2 << QList<qint32>{};
        QTest::newRow("range group 0") << 0 << 0 << 0 << 0 << 0 << QList<qint32>{};
    }

    void filter() {
        QFETCH(qint32, rangeGroup);
        QFETCH(qint32, carType);
        QFETCH(qint32, color);
        QFETCH(qint32, size);
        QFETCH(qint32, steering);
        QFETCH(QList<qint32>, expected);
        FixtureDb db({kFixture});
        const auto result = fnJETDataLayer::FilterProducts(rangeGroup, carType, color, size, steering);
        QVERIFY(result);
        QCOMPARE(Ids(result), expected);
    }

    void filterRowsCarTheirShortInfo() {
        FixtureDb db({kFixture});
        const auto result = fnJETDataLayer::FilterProducts(1000, 0, 0, 0, 2);
        QCOMPARE(result->first()->Description, QStringLiteral("Velour mat rear"));
        QStringList sizes = result->first()->Size.split(QStringLiteral(", "));
        sizes.sort();
        QCOMPARE(sizes, (QStringList{QStringLiteral("12 cm"), QStringLiteral("minus")}));
        QCOMPARE(result->last()->Steering, QStringLiteral("both"));
    }

    // A search over the whole catalogue reads in a small page cache; the
    // connection has its full cache again afterwards.
    void aSearchWithoutCarTypeGivesThePageCacheBack() {
        FixtureDb db({kFixture});
        using namespace fnJETDataLayer::Query;
        const auto cacheKb = [] {
            qint32 kb = 0;
            Run("test", Cursor::Detail, QStringLiteral("PRAGMA cache_size"), {}, Rows::FirstOnly,
                [&](const Recordset& rs) { kb = -rs.GetLong(0); });
            return kb;
        };
        QCOMPARE(cacheKb(), Database::kPageCacheKb);
        QCOMPARE(Ids(fnJETDataLayer::SearchProducts(QString(), 0, 0, 0)), kAllWithTexts);
        QCOMPARE(cacheKb(), Database::kPageCacheKb);
    }

    void withoutDatabase() {
        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        QVERIFY(fnJETDataLayer::SearchProducts(QStringLiteral("x"), 1, 1, 1)->isEmpty());
        QVERIFY(fnJETDataLayer::FilterProducts(1000, 1, 1, 1, 1)->isEmpty());
        fnJETDataLayer::SetMainWindowState(nullptr);
    }

    void aFailingSizeConditionEndsTheSearchAndIsLogged() {
        QVERIFY(!lcCatalogue().isInfoEnabled()); // off unless asked for
        FixtureDb db({kFixture}, QStringLiteral("INSERT INTO tblUrvoSizeDescription VALUES ('x', 'en', 'Box 12 cm');"));
        g_Log.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("urvo.data.info=true"));
        const QtMessageHandler old = qInstallMessageHandler(CaptureLog);
        const auto search = fnJETDataLayer::SearchProducts(QString(), 0, 0, 2);
        const auto filter = fnJETDataLayer::FilterProducts(1000, 0, 0, 2, 0);
        qInstallMessageHandler(old);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!search.has_value());
        QVERIFY(!filter.has_value());
        QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
        QVERIFY(!g_Log.filter(QStringLiteral("SearchProducts failed")).isEmpty());
        QVERIFY(!g_Log.filter(QStringLiteral("FilterProducts failed")).isEmpty());
        // Other sizes still work.
        QVERIFY(fnJETDataLayer::SearchProducts(QString(), 0, 0, 7).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_search)
#include "tst_search.moc"
