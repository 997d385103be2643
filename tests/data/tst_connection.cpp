#include "FixtureDb.h"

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
    void listsWhileDisconnectedAreEmpty();
};

void tst_connection::connectsToACatalogue() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    QVERIFY(fnJETDataLayer::bConnected());
    QVERIFY(fx.messages.isEmpty());
    fnJETDataLayer::DisconnectDatabase();
    QVERIFY(!fnJETDataLayer::bConnected());
    fnJETDataLayer::DisconnectDatabase(); // a second time does nothing
    QVERIFY(!fnJETDataLayer::bConnected());
}

void tst_connection::refusesWhatIsNoCatalogue_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing path") << "missing";
    QTest::newRow("missing folder") << "folder";
    QTest::newRow("text file") << "text";
    QTest::newRow("database without catalogue tables") << "other";
    QTest::newRow("catalogue lacking one table") << "partial";
}

void tst_connection::refusesWhatIsNoCatalogue() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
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
    }
    const bool existed = QFileInfo::exists(path);

    QStringList messages;
    fnJETDataLayer::SetConnectionMessageHandler([&](const QString& text) { messages << text; });
    fnJETDataLayer::ConnectDatabase(path);
    fnJETDataLayer::SetConnectionMessageHandler({});

    QVERIFY(!fnJETDataLayer::bConnected());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("Error during connecting to database: ")), qPrintable(messages[0]));
    QVERIFY(messages[0].size() > QStringLiteral("Error during connecting to database: ").size());
    QCOMPARE(QFileInfo::exists(path), existed);
    // The failure is the message's, not the last-error record's.
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 0);
}

void tst_connection::disconnectWhenNeverConnectedDoesNothing() {
    QVERIFY(!fnJETDataLayer::bConnected());
    fnJETDataLayer::DisconnectDatabase();
    QVERIFY(!fnJETDataLayer::bConnected());
}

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
