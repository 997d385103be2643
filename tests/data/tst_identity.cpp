// Whole lists completed at once give what the per-row reads give, and the
// word search over distinct texts gives what the one statement gives, on
// the fixture (with more texts in one language and ambiguous rows) and on a
// small generated catalogue, which answers the same without the indexes of
// the texts by language.

#include "CompletionText.h"
#include "FixtureDb.h"
#include "QueryRunner.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cRangeGroup.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

// More than one text in a language, a part number with two rows, a colour
// with two texts, a car type whose record cannot be read, a car type link
// that is no number.
const QString kMore = QStringLiteral(
    "INSERT INTO tblUrvoRangeGroupDescription VALUES (1000, 'en', 'Carpet set'), (2000, 'en', NULL);"
    "INSERT INTO tblUrvoProductDescription VALUES (51, 'en', 'Rear carpet'), (60, 'en', NULL);"
    "INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, "
    "SteeringID, "
    "ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES (5006, 52, 10, 100, 1000, 2, 2, 1, 1, 1, "
    "NULL);"
    "INSERT INTO tblUrvoColorDescription VALUES (2, 'en', 'Navy');"
    "INSERT INTO tblUrvoCarType (ID, MopfType) VALUES (19, 'soon');"
    "INSERT INTO tblUrvoCarTypeDescription VALUES (19, 'en', 'Soon', 'Soon'), (12, 'en', 'Gamma 2', 'Gamma "
    "2');"
    "INSERT INTO tblUrvoLinkCarTypeU4Numbers VALUES (5004, 19, NULL), (5006, 'x', NULL);");

// The fixture with the texts of kMore, one row per part number and a unique
// index saying so, and rows the short information cannot take from the
// search: a steering with two texts, a steering and a colour that are no
// numbers, a colour with a fraction, a product whose only text is NULL.
const QString kUnique = QStringLiteral(
    "INSERT INTO tblUrvoRangeGroupDescription VALUES (1000, 'en', 'Carpet set'), (2000, 'en', NULL);"
    "INSERT INTO tblUrvoProductDescription VALUES (51, 'en', 'Rear carpet'), (60, 'en', NULL), (56, 'en', NULL),"
    "(57, 'en', 'Velvet carpet');"
    "INSERT INTO tblUrvoSteering VALUES (2, 'right too');"
    "INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, RangeGroupID, SteeringID, ColorID) VALUES "
    "(5008, 51, 1000, 'x', 'y'), (5009, 50, 1001, NULL, 2.5), (5010, 56, 1000, 9, 2), (5011, 57, 2000, 1, 1);"
    "DROP INDEX ixU4Numbers_Number;"
    "CREATE UNIQUE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number);");

CatalogueList<cProduct> NewProducts(const QList<qint32>& ids) {
    CatalogueList<cProduct> list;
    for (qint32 id : ids) {
        auto p = std::make_shared<cProduct>();
        p->ID = id;
        p->Steering = p->Color = p->Size = p->Description = QStringLiteral("old");
        list << p;
    }
    return list;
}

// The part numbers of a catalogue (those no list keeps too) and a missing one.
QList<qint32> NumbersIn(const QString& path) {
    QList<qint32> ids;
    auto db = Database::Open(path);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT DISTINCT ShrtU4Number FROM tblUrvoU4Numbers"));
    while (!rs->IsEOF()) {
        ids << rs->GetLong(0);
        rs->MoveNext();
    }
    return ids << 9999;
}

// Batched against per-row: short information and car types of every part
// number, in each language given.
void CompareCompletions(FixtureDb& db, const QStringList& languages) {
    const QList<qint32> ids = NumbersIn(db.Path());
    for (const QString& lang : languages) {
        db.state.m_UserLang = lang;
        const CatalogueList<cProduct> batched = NewProducts(ids), perRow = NewProducts(ids);
        fnJETDataLayer::GetProductsShortInfo(batched);
        for (const auto& p : perRow)
            p->GetShortInfo();
        const QList<ListResult<cCarType>> carTypes = fnJETDataLayer::GetCarTypesOfProducts(batched);
        QCOMPARE(carTypes.size(), ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            QCOMPARE(ShortInfoOf(*batched[i]), ShortInfoOf(*perRow[i]));
            QCOMPARE(CarTypesOf(carTypes[i]), CarTypesOf(perRow[i]->GetCarTypes()));
        }
    }
}

// The words of a catalogue's texts, to search for.
QStringList WordsIn(const QString& path, const QString& lang) {
    QStringList words;
    auto db = Database::Open(path);
    auto rs =
        db->OpenRecordset(QStringLiteral("SELECT Description FROM tblUrvoProductDescription WHERE Lang = ? "
                                         "UNION SELECT Description FROM tblUrvoRangeGroupDescription "
                                         "WHERE Lang = ?"),
                          {lang, lang});
    while (!rs->IsEOF()) {
        for (const QString& w :
             rs->GetText(0).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (!words.contains(w))
                words << w;
        rs->MoveNext();
    }
    return words;
}

// The part numbers of `tables` with both link tables always joined, grouped
// and ordered by number (only those above 0 where `listed`).
QString WithEveryJoin(const QString& path, const QString& tables, const QStringList& conditions,
                      const SqlParams& params, bool listed) {
    auto rs = Database::Open(path)->OpenRecordset(
        QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number FROM (%1 LEFT JOIN "
                       "tblUrvoLinkCarTypeU4Numbers ON tblUrvoU4Numbers.ShrtU4Number = "
                       "tblUrvoLinkCarTypeU4Numbers.LinkID) LEFT JOIN tblUrvoLinkSizeU4Numbers "
                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID WHERE %2 "
                       "GROUP BY tblUrvoU4Numbers.ShrtU4Number ORDER BY tblUrvoU4Numbers.ShrtU4Number")
            .arg(tables, conditions.join(QStringLiteral(" AND "))),
        params);
    QStringList ids;
    for (; !rs->IsEOF(); rs->MoveNext())
        if (!listed || rs->GetLong(0) > 0)
            ids << rs->GetText(0);
    return ids.join(QLatin1Char(','));
}

// The range-group filter's part numbers by its statement with both link
// tables always joined.
QString FilterWithEveryJoin(const QString& path, qint32 rangeGroup, qint32 carType, qint32 size) {
    QStringList conditions{QStringLiteral("tblUrvoU4Numbers.RangeGroupID = ?")};
    SqlParams params{rangeGroup};
    if (carType > 0) {
        conditions << QStringLiteral("(tblUrvoLinkCarTypeU4Numbers.CarTypeID = ? "
                                     "OR tblUrvoLinkCarTypeU4Numbers.CarTypeID = 18)");
        params << carType;
    }
    if (size > 0)
        conditions << fnJETDataLayer::BuildSizeFilter(size);
    return WithEveryJoin(path, QStringLiteral("tblUrvoU4Numbers"), conditions, params, false);
}

// The word search's one statement with both link tables always joined.
QString SearchWithEveryJoin(const QString& path, const QString& lang, const QString& text, qint32 carType,
                            qint32 color, qint32 size) {
    QStringList conditions{QStringLiteral("tblUrvoRangeGroupDescription.Lang = ?"),
                           QStringLiteral("tblUrvoProductDescription.Lang = ?")};
    SqlParams params{lang, lang};
    if (carType > 0) {
        conditions << QStringLiteral("tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?");
        params << carType;
    }
    if (size > 0 && !fnJETDataLayer::BuildSizeFilter(size).isEmpty())
        conditions << fnJETDataLayer::BuildSizeFilter(size);
    if (color > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << color;
    }
    for (const QString& word : fnJETDataLayer::SearchWords(text)) {
        conditions << QStringLiteral("(tblUrvoRangeGroupDescription.Description LIKE '*' || ? || '*' "
                                     "OR tblUrvoProductDescription.Description LIKE '*' || ? || '*')");
        params << word << word;
    }
    return WithEveryJoin(path,
                         QStringLiteral("((tblUrvoU4Numbers INNER JOIN tblUrvoRangeGroupDescription "
                                        "ON tblUrvoU4Numbers.RangeGroupID = tblUrvoRangeGroupDescription.RangeGroupID) "
                                        "INNER JOIN tblUrvoProductDescription "
                                        "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID)"),
                         conditions, params, true);
}

// The unique indexes of the part numbers.
QStringList UniqueIndexes(const QString& path) {
    QStringList names;
    auto rs = Database::Open(path)->OpenRecordset(
        QStringLiteral("SELECT name FROM pragma_index_list('tblUrvoU4Numbers') WHERE \"unique\" = 1"));
    for (; !rs->IsEOF(); rs->MoveNext())
        names << rs->GetText(0);
    return names;
}

QString IdsOf(const ListResult<cProduct>& list) {
    QStringList ids;
    for (const auto& p : list.value_or(CatalogueList<cProduct>()))
        ids << QString::number(p->ID);
    return ids.join(QLatin1Char(','));
}

void CompareSearch(const QString& text, qint32 carType, qint32 color, qint32 size) {
    const auto distinct = fnJETDataLayer::SearchProducts(text, carType, color, size);
    const auto one = fnJETDataLayer::Query::SearchProductsInOneStatement(text, carType, color, size);
    QVERIFY2(ProductsOf(distinct) == ProductsOf(one),
             qPrintable(QStringLiteral("%1 / %2 / %3 / %4").arg(text).arg(carType).arg(color).arg(size)));
}

} // namespace

class tst_identity : public QObject {
    Q_OBJECT

private slots:
    void completionsOnTheFixture() {
        FixtureDb db({kFixture}, kMore);
        CompareCompletions(db, {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")});
        // A range group's car types, completed at once, against each car
        // type filled by itself; a link that is no number fails the list.
        QVERIFY(!fnJETDataLayer::GetCarTypesOfRangeGroup(1000));
        QVERIFY(!fnJETDataLayer::GetCarTypesOfRangeGroup(1001));
        for (qint32 rangeGroup : {3000}) {
            auto rs = Database::Open(db.Path())->OpenRecordset(
                QStringLiteral(
                    "SELECT DISTINCT l.CarTypeID FROM tblUrvoU4Numbers u JOIN tblUrvoLinkCarTypeU4Numbers l "
                    "ON l.LinkID = u.ShrtU4Number WHERE u.RangeGroupID = ? AND l.CarTypeID > 0 ORDER BY 1"),
                {rangeGroup});
            CatalogueList<cCarType> perRow;
            for (; !rs->IsEOF(); rs->MoveNext()) {
                perRow << std::make_shared<cCarType>();
                perRow.last()->GetCarTypeByID(rs->GetLong(0));
            }
            auto batched = fnJETDataLayer::GetCarTypesOfRangeGroup(rangeGroup);
            QVERIFY(batched && batched->size() > 1);
            std::sort(batched->begin(), batched->end(),
                      [](const auto& a, const auto& b) { return a->ID < b->ID; });
            QCOMPARE(CarTypesOf(batched), CarTypesOf(perRow));
        }
    }

    void completionsFallBackWhenABatchFails() {
        // The size texts cannot be read: the batched size statement fails and
        // every row is read by itself, failing as the per-row read fails.
        FixtureDb db({kFixture},
                     QStringLiteral("DROP TABLE tblUrvoSizeDescription;"
                                    "CREATE TABLE tblUrvoSizeDescription (SizeID INTEGER, Lang TEXT);"
                                    "INSERT INTO tblUrvoSizeDescription VALUES (1, 'en'), (3, 'en');"
                                    "PRAGMA writable_schema = ON;"
                                    "UPDATE sqlite_master SET sql = 'CREATE TABLE tblUrvoSizeDescription "
                                    "(SizeID INTEGER, Lang TEXT, Description TEXT GENERATED ALWAYS AS "
                                    "(abs(SizeID * 0 - 9223372036854775807 - 1)))' "
                                    "WHERE name = 'tblUrvoSizeDescription';"
                                    "PRAGMA writable_schema = OFF;"));
        QVERIFY(fnJETDataLayer::bConnected());
        CompareCompletions(db, {QStringLiteral("en")});
        const auto filtered = fnJETDataLayer::FilterProducts(1000, 0, 0, 0, 0);
        QVERIFY(filtered);
        const auto first = ById(filtered, 5001);
        QCOMPARE(first->Steering, QStringLiteral("left")); // written before the sizes failed
        QCOMPARE(first->Description, QString());           // never reached
    }

    void wordSearchOnTheFixture() {
        // Several rows for a part number, then one row each (the second
        // connection must not see what the first kept).
        for (const QString& extra : {kMore, kUnique}) {
            FixtureDb db({kFixture}, extra);
            const QStringList texts{
                "velour",      "mat",    "mats front",     "carpet rear",   "carpet velour",
                "velour rear", "roof",   "r??f",           "#00",           "b[ao][rx]",
                "mat*front",   "O'Neil", "VELOUR MAT",     "velour velour", "%",
                "nothing",     "e",      "carpet set mat", "velvet",
            };
            for (const QString& lang : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("en")}) {
                db.state.m_UserLang = lang;
                for (const QString& text : texts)
                    for (qint32 carType : {0, 10, 18})
                        for (qint32 color : {0, 1})
                            for (qint32 size : {0, 2, 3}) {
                                CompareSearch(text, carType, color, size);
                                QCOMPARE(IdsOf(fnJETDataLayer::Query::SearchProductsInOneStatement(
                                             text, carType, color, size)),
                                         SearchWithEveryJoin(db.Path(), lang, text, carType, color, size));
                            }
            }
        }
    }

    void partNumberIndexIsUniqueWhereTheNumbersAre() {
        QTemporaryDir dir;
        for (const bool twice : {false, true}) {
            const QString path = dir.filePath(QStringLiteral("urvo%1.dat").arg(twice));
            {
                CatalogueWriter writer(path);
                writer.Begin();
                writer.Exec(SchemaSql());
                writer.Exec(ReadSourceFile(kFixture));
                if (twice) // a second row for 5006
                    writer.Exec(kMore);
                writer.UniquePartNumberIndex();
                writer.Commit();
            }
            QCOMPARE(UniqueIndexes(path), twice ? QStringList() : QStringList{"ixU4Numbers_Number"});
        }
    }

    void wordSearchKeepsNoTextsWhenTheirReadFails() {
        // The product texts cannot be read: each search fails as the first
        // did, none answers from the range-group texts read before.
        FixtureDb db({kFixture},
                     QStringLiteral("DROP TABLE tblUrvoProductDescription;"
                                    "CREATE TABLE tblUrvoProductDescription (ProductID INTEGER, Lang TEXT);"
                                    "INSERT INTO tblUrvoProductDescription VALUES (50, 'en');"
                                    "PRAGMA writable_schema = ON;"
                                    "UPDATE sqlite_master SET sql = 'CREATE TABLE tblUrvoProductDescription "
                                    "(ProductID INTEGER, Lang TEXT, Description TEXT GENERATED ALWAYS AS "
                                    "(abs(ProductID * 0 - 9223372036854775807 - 1)))' "
                                    "WHERE name = 'tblUrvoProductDescription';"
                                    "PRAGMA writable_schema = OFF;"));
        QVERIFY(fnJETDataLayer::bConnected());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!fnJETDataLayer::SearchProducts(QStringLiteral("velour"), 0, 0, 0));
            QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
        }
    }

    void wordSearchOnAGeneratedCatalogue() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bench.dat"));
        QProcess gen;
        gen.start(QStringLiteral(URVO_BENCH_GEN), {"--out", file, "--parts", "2500", "--cartypes", "40"});
        QVERIFY(gen.waitForFinished(120000));
        QCOMPARE(gen.exitCode(), 0);
        // The generator's part numbers are unique, and its index says so.
        QCOMPARE(UniqueIndexes(file), QStringList{"ixU4Numbers_Number"});
        // The same catalogue without the indexes of the texts by language,
        // and with a part-number index that does not say so.
        const QString bare = dir.filePath(QStringLiteral("bare.dat"));
        QVERIFY(QFile::copy(file, bare));
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(bare.toUtf8().constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "DROP INDEX ixRangeGroupDescription_Lang; DROP INDEX ixProductDescription_Lang;"
                              "DROP INDEX ixU4Numbers_Number;"
                              "CREATE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);

        const QStringList withIndex = GeneratedAnswers(file), without = GeneratedAnswers(bare);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(without.size(), withIndex.size());
        for (qsizetype i = 0; i < withIndex.size(); ++i)
            QCOMPARE(without[i], withIndex[i]);
    }

private:
    // The searches, filters and completions of a generated catalogue, each
    // checked against its per-row or one-statement form.
    QStringList GeneratedAnswers(const QString& file) {
        QStringList answers;
        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        fnJETDataLayer::ConnectDatabase(file);
        [&] {
            QVERIFY(fnJETDataLayer::bConnected());
            for (const QString& lang : {QStringLiteral("en"), QStringLiteral("fr")}) {
                state.m_UserLang = lang;
                const QStringList words = WordsIn(file, lang);
                QVERIFY(words.size() > 20);
                // Rare and common words alone, pairs from different texts, with
                // and without a car type and a colour.
                for (qsizetype i = 0; i < words.size(); i += 11) {
                    const QString pair = words[i] + QLatin1Char(' ') + words[(i * 13 + 5) % words.size()];
                    CompareSearch(words[i], 0, 0, 0);
                    CompareSearch(pair, 0, 0, 0);
                    CompareSearch(words[i], 1 + int(i % 40), 0, 0);
                    CompareSearch(words[i], 0, 1 + int(i % 12), 0);
                    answers << ProductsOf(fnJETDataLayer::SearchProducts(pair, 0, 0, 0));
                }
                // The one statement, which joins a link table only where a
                // condition reads it, against the statement joining both.
                for (const QString& text : {QString(), words[0], words[1] + QLatin1Char(' ') + words[2]})
                    for (qint32 carType : {0, 3})
                        for (qint32 color : {0, 2})
                            for (qint32 size : {0, 2})
                                QCOMPARE(IdsOf(fnJETDataLayer::Query::SearchProductsInOneStatement(text, carType,
                                                                                                   color, size)),
                                         SearchWithEveryJoin(file, lang, text, carType, color, size));
                // The filters of a few range groups, with a size and a car type,
                // against the statement joining every link table.
                for (qint32 rangeGroup = 1; rangeGroup < 80; rangeGroup += 7)
                    for (qint32 carType : {0, 3})
                        for (qint32 size : {0, 2}) {
                            const auto filtered = fnJETDataLayer::FilterProducts(rangeGroup, carType, 0, size, 0);
                            QCOMPARE(IdsOf(filtered), FilterWithEveryJoin(file, rangeGroup, carType, size));
                            answers << ProductsOf(filtered);
                        }
                // The completions of every part number, in more than one batch.
                const QList<qint32> ids = NumbersIn(file);
                QVERIFY(ids.size() > 2000);
                const CatalogueList<cProduct> batched = NewProducts(ids), perRow = NewProducts(ids);
                fnJETDataLayer::GetProductsShortInfo(batched);
                for (const auto& p : perRow)
                    p->GetShortInfo();
                for (qsizetype i = 0; i < ids.size(); ++i) {
                    QCOMPARE(ShortInfoOf(*batched[i]), ShortInfoOf(*perRow[i]));
                    answers << ShortInfoOf(*batched[i]);
                }
            }
        }();
        fnJETDataLayer::DisconnectDatabase();
        fnJETDataLayer::SetMainWindowState(nullptr);
        return answers;
    }
};

QTEST_GUILESS_MAIN(tst_identity)
#include "tst_identity.moc"
