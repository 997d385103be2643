/*
 * Tests connecting to and disconnecting from a catalogue through fnJETDataLayer, and what reaches
 * its connection and damage message handlers. Some tests build their catalogue with FixtureDb,
 * which connects on construction and disconnects on destruction. Others write a file into a
 * temporary folder with CatalogueWriter and connect by hand; these must install the main-window
 * state and handlers themselves and clear them again before their locals go. A refused file must
 * yield exactly one connection message and leave its folder unchanged. A damaged catalogue still
 * connects, but its queries then fail.
 */
#include "DamagedCatalogue.h"
#include "FixtureDb.h"

#include "cProduct.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Connecting, disconnecting and the connection message.
class tst_connection : public QObject {
    Q_OBJECT

private slots:
    void connectsToACatalogue();
    void refusesWhatIsNoCatalogue_data();
    void refusesWhatIsNoCatalogue();
    void disconnectWhenNeverConnectedDoesNothing();
    void aDamagedCatalogueEndsItsQueries_data();
    void aDamagedCatalogueEndsItsQueries();
    void listsWhileDisconnectedAreEmpty();
};

// The explicit disconnect leaves FixtureDb's destructor to disconnect an already closed
// connection, and the second call here shows that this is harmless.
void tst_connection::connectsToACatalogue() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    QVERIFY(fnJETDataLayer::bConnected());
    QVERIFY(fx.messages.isEmpty());
    fnJETDataLayer::DisconnectDatabase();
    QVERIFY(!fnJETDataLayer::bConnected());
    fnJETDataLayer::DisconnectDatabase(); // a second time does nothing
    QVERIFY(!fnJETDataLayer::bConnected());
}

// Each row names a kind of bad file for the test body to build. "missing" matches none of the
// body's branches, so nothing is written and the path does not exist.
void tst_connection::refusesWhatIsNoCatalogue_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing path") << "missing";
    QTest::newRow("missing folder") << "folder";
    QTest::newRow("text file") << "text";
    QTest::newRow("database without catalogue tables") << "other";
    QTest::newRow("catalogue lacking one table") << "partial";
    QTest::newRow("catalogue table lacking one column") << "column";
    QTest::newRow("catalogue in WAL journal mode") << "wal";
}

void tst_connection::refusesWhatIsNoCatalogue() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Every kind starts from the same file name in a fresh temporary folder. Only "folder" moves
    // the path into subfolders that are never created.
    QString path = dir.filePath(QStringLiteral("urvo.dat"));
    if (kind == "folder") {
        path = dir.filePath(QStringLiteral("no/such/folder/urvo.dat"));
    } else if (kind == "text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MS Access; not really\n");
    } else if (kind == "other") {
        CatalogueWriter::Create(path, {QStringLiteral("CREATE TABLE other (a INTEGER);")});
    } else if (kind == "partial") {
        CatalogueWriter::Create(path, {SchemaSql(), QStringLiteral("DROP TABLE tblUrvoSpareParts;")});
    } else if (kind == "column") {
        CatalogueWriter::Create(path,
                                {SchemaSql(), QStringLiteral("ALTER TABLE tblUrvoCountryPrices DROP COLUMN RG;")});
    } else if (kind == "wal") {
        // A catalogue closed cleanly in WAL mode: the header's read and write
        // versions are 2, and no log file lies beside it.
        CatalogueWriter::Create(path, {SchemaSql()});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(18) && f.write("\x02\x02", 2) == 2);
    }
    // Recorded before connecting, so the test can check afterwards that a refused connection
    // neither created the file nor left any other file in the folder.
    const bool existed = QFileInfo::exists(path);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

    QStringList messages;
    fnJETDataLayer::SetConnectionMessageHandler([&](const QString& text) { messages << text; });
    fnJETDataLayer::ConnectDatabase(path);
    // The handler is cleared at once, because it captures the local messages list by reference.
    fnJETDataLayer::SetConnectionMessageHandler({});

    QVERIFY(!fnJETDataLayer::bConnected());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("Error during connecting to database: ")), qPrintable(messages[0]));
    // The prefix alone is not enough: the message must also carry a reason after it.
    QVERIFY(messages[0].size() > QStringLiteral("Error during connecting to database: ").size());
    QCOMPARE(QFileInfo::exists(path), existed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore); // nothing written beside it
    // For a missing column and for WAL mode, the reason must name what was wrong: the table and
    // column, or the journal mode.
    if (kind == "column")
        QVERIFY2(messages[0].contains(QStringLiteral("tblUrvoCountryPrices.RG")), qPrintable(messages[0]));
    if (kind == "wal")
        QVERIFY2(messages[0].contains(QStringLiteral("WAL")), qPrintable(messages[0]));
    // The failure is the message's, not the last-error record's.
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 0);
}

// Runs after the tests above, each of which leaves the data layer disconnected.
void tst_connection::disconnectWhenNeverConnectedDoesNothing() {
    QVERIFY(!fnJETDataLayer::bConnected());
    fnJETDataLayer::DisconnectDatabase();
    QVERIFY(!fnJETDataLayer::bConnected());
}

// Each row lists the tables and indexes whose root pages DamagePages overwrites; the schema itself
// is left intact.
void tst_connection::aDamagedCatalogueEndsItsQueries_data() {
    QTest::addColumn<QStringList>("damaged");
    // The index the part-number fill-ins seek by, and with it the table.
    QTest::newRow("part-number index") << QStringList{"ixU4Numbers_Number"};
    QTest::newRow("part-number table and index") << QStringList{"tblUrvoU4Numbers", "ixU4Numbers_Number"};
}

void tst_connection::aDamagedCatalogueEndsItsQueries() {
    QFETCH(QStringList, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("urvo.dat"));
    CatalogueWriter::Create(path, {SchemaSql(), ReadSourceFile(QStringLiteral("tests/data/fixture_catalogue.sql"))});
    // The file is damaged before any connection is made, so nothing holds it open while its bytes
    // are rewritten.
    DamagePages(path, damaged);

    MainWindowState state;
    fnJETDataLayer::SetMainWindowState(&state);
    QStringList connectionMessages;
    QStringList damageMessages;
    fnJETDataLayer::SetConnectionMessageHandler([&](const QString& text) { connectionMessages << text; });
    fnJETDataLayer::SetDamageMessageHandler([&](const QString& text) { damageMessages << text; });
    fnJETDataLayer::ConnectDatabase(path);
    // Because the schema page is untouched, the connection's checks pass, and no message of either
    // kind has been sent yet.
    QVERIFY(fnJETDataLayer::bConnected()); // the damage is in the rows, not in the schema
    QCOMPARE(connectionMessages, QStringList());
    QCOMPARE(damageMessages, QStringList());
    // Each query that meets the damage ends through its failure path.
    QVERIFY(!fnJETDataLayer::SearchProducts(QStringLiteral("velour"), 0, 0, 0));
    // The test expects error number 11 once the search meets the damage. FilterProducts and
    // GetShortInfo then fail as well; the product's Description stays empty.
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 11);
    QVERIFY(!fnJETDataLayer::FilterProducts(1000, 0, 0, 0, 0));
    cProduct p;
    p.ID = 5001;
    p.GetShortInfo();
    QCOMPARE(p.Description, QString());
    // Afterwards nothing is read as sound, not even tables without damage.
    QVERIFY(!fnJETDataLayer::GetCollections());
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 11);
    // Even after a query on an undamaged table, the last-error record holds number 11 and the
    // engine's "malformed" wording.
    QVERIFY(fnJETDataLayer::LastErrDescription().contains(QStringLiteral("malformed")));
    // The damage was told once, with the engine's reason, however many
    // queries met it.
    QCOMPARE(damageMessages,
             QStringList{QStringLiteral("Error during connecting to database: database disk image is malformed")});
    QCOMPARE(connectionMessages, QStringList());
    // Everything installed above is undone here, since no FixtureDb does it for this test, and the
    // handlers capture locals that are about to go.
    fnJETDataLayer::DisconnectDatabase();
    fnJETDataLayer::SetMainWindowState(nullptr);
    fnJETDataLayer::SetConnectionMessageHandler({});
    fnJETDataLayer::SetDamageMessageHandler({});
}

// Run while disconnected: each list getter returns a present, empty list, unlike the none that a
// failed query gives.
void tst_connection::listsWhileDisconnectedAreEmpty() {
    QVERIFY(!fnJETDataLayer::bConnected());
    const auto collections = fnJETDataLayer::GetCollections();
    const auto carTypes = fnJETDataLayer::GetCarTypes();
    const auto colors = fnJETDataLayer::GetColors();
    const auto sizes = fnJETDataLayer::GetSizes();
    QVERIFY(collections && collections->isEmpty());
    QVERIFY(carTypes && carTypes->isEmpty());
    QVERIFY(colors && colors->isEmpty());
    QVERIFY(sizes && sizes->isEmpty());
}

QTEST_GUILESS_MAIN(tst_connection)
#include "tst_connection.moc"
