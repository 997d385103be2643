/*
 * Checks the top-level lists the data layer reads (collections, car types, colours and sizes) and
 * the lookup of interface texts. Each test function loads a catalogue from SQL into a local
 * FixtureDb. The language is the m_UserLang field of that fixture's state, so changing it between
 * calls changes what the next call reads. A list result tests false when its statement fails and
 * is an empty list when the read succeeds with no rows. LastErrNumber is nonzero after a failure
 * and 0 again after the next successful query.
 */
#include "FixtureDb.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cColor.h"
#include "cSize.h"

#include <QtTest>

// The four top-level lists and the user-interface texts.
class tst_toplevel : public QObject {
    Q_OBJECT

private slots:
    void collections();
    void carTypes();
    void colorsAndSizes();
    void listsFollowTheLanguage();
    void failingQueryGivesNoList();
    void uiString_data();
    void uiString();
    void uiStringWhileDisconnected();
};

void tst_toplevel::collections() {
    // Every test function builds its own FixtureDb as a local, so language or schema changes made
    // in one test cannot reach the next.
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    const auto list = fnJETDataLayer::GetCollections();
    QVERIFY(list);
    // IDs 0, -1 and NULL give no entry; "de" only is missing; two texts give two entries;
    // "EN" is the user language all the same; the order is by ID.
    QCOMPARE(Ids(list), (QList<int>{1, 2, 3, 5, 5}));
    QCOMPARE(Texts(list), (QStringList{"Interior", "", "Roof", "Twice A", "Twice B"}));
    QCOMPARE(list->at(0)->Image, QStringLiteral("interior.png"));
    QCOMPARE(list->at(1)->Image, QString()); // NULL picture name
    QCOMPARE(list->at(2)->Image, QStringLiteral("sections/roof.png"));
}

void tst_toplevel::carTypes() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    const auto list = fnJETDataLayer::GetCarTypes();
    QVERIFY(list);
    QStringList longTexts;
    for (const auto& c : *list)
        longTexts << c->DescriptionLong;
    // Case-blind, accent-aware order of the long texts; ID 0 left out.
    QCOMPARE(longTexts, (QStringList{"Alpha Estate", "Apfel Van", "Äpfel Van", "beta Saloon", "Gamma Coupé",
                                     "Zulu all types"}));
    // list->at(0) is the first entry in the sorted order, so these checks read the car type whose
    // long text is "Alpha Estate".
    const auto& alpha = list->at(0);
    QCOMPARE(alpha->ID, 10);
    QCOMPARE(alpha->Description, QStringLiteral("Alpha"));
    QCOMPARE(alpha->MopfType, 1);
    QCOMPARE(alpha->MopfDate, QDate(2019, 3, 1));
    QCOMPARE(alpha->MopfType2, 2);
    QCOMPARE(alpha->MopfDate2, QDate(2023, 6, 30));
    QCOMPARE(alpha->Image, QString()); // not read by this list
    // Index 3 is "beta Saloon". The case-blind order puts it after "Äpfel Van", where a plain byte
    // comparison would put every lower-case text after "Zulu".
    const auto& beta = list->at(3);
    QCOMPARE(beta->ID, 11);
    QCOMPARE(beta->MopfType, 1);
    QCOMPARE(beta->MopfDate, ZeroDate()); // NULL date keeps the zero date
    QCOMPARE(beta->MopfType2, 0);         // NULL kind reads 0
    QCOMPARE(beta->MopfDate2, ZeroDate());
}

void tst_toplevel::colorsAndSizes() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    const auto colors = fnJETDataLayer::GetColors();
    QVERIFY(colors);
    // Colours are ordered by text, not by ID: the empty text comes first and "Ecru" comes before
    // "écru", giving the ID order 8, 3, 1, 2, 6, 5, 4.
    QCOMPARE(Texts(colors), (QStringList{"", "anthracite", "black", "Blue", "Ecru", "écru", "Zinc"}));
    QCOMPARE(Ids(colors), (QList<int>{8, 3, 1, 2, 6, 5, 4}));

    const auto sizes = fnJETDataLayer::GetSizes();
    QVERIFY(sizes);
    QCOMPARE(sizes->size(), 7); // ID -2 left out, the second text of 5 kept
    // Like collections, sizes give one entry per text row, not one per ID, so ID 5 appears twice.
    QVERIFY(Ids(sizes).count(5) == 2);
    QVERIFY(Texts(sizes).contains(QStringLiteral("it's big")));
    QCOMPARE(Texts(sizes).first(), QStringLiteral("12 cm"));
}

void tst_toplevel::listsFollowTheLanguage() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    // Setting the language after the fixture is built is enough, because each list call reads
    // m_UserLang at the moment it runs.
    fx.state.m_UserLang = QStringLiteral("de");
    const auto collections = fnJETDataLayer::GetCollections();
    QVERIFY(collections);
    // The German list differs from the English one in both length and members, because entries
    // follow the rows stored for the language.
    QCOMPARE(Texts(collections), (QStringList{"Innenraum", "Transport", "Dach", "Nur deutsch"}));
    const auto colors = fnJETDataLayer::GetColors();
    QVERIFY(colors);
    QCOMPARE(Texts(colors), (QStringList{"rot"}));
    fx.state.m_UserLang = QStringLiteral("it"); // nothing in Italian
    const auto none = fnJETDataLayer::GetCarTypes();
    // A language with no rows gives a successful but empty list. The check tests the result itself
    // before isEmpty, so a failure cannot pass as empty.
    QVERIFY(none && none->isEmpty());
}

void tst_toplevel::failingQueryGivesNoList() {
    // A catalogue whose colour text is computed by an expression that fails
    // (an integer overflow): the statement fails.
    FixtureDb fx({}, QStringLiteral("DROP TABLE tblUrvoColorDescription;"
                                    "CREATE TABLE tblUrvoColorDescription (ColorID INTEGER, Lang TEXT);"
                                    "INSERT INTO tblUrvoColorDescription VALUES (1, 'en');"
                                    "PRAGMA writable_schema = ON;"
                                    "UPDATE sqlite_master SET sql = 'CREATE TABLE tblUrvoColorDescription (ColorID INTEGER, Lang TEXT, "
                                    "Description TEXT GENERATED ALWAYS AS (abs(ColorID * 0 - 9223372036854775807 - 1)))' "
                                    "WHERE name = 'tblUrvoColorDescription';"
                                    "PRAGMA writable_schema = OFF;"
                                    "INSERT INTO tblUrvoCarType (ID, MopfType) VALUES (1, 'soon');"
                                    "INSERT INTO tblUrvoCarTypeDescription VALUES (1, 'en', 'A', 'A');"));
    // The connection must succeed, so that the failures below come from the statements and not
    // from a missing database.
    QVERIFY(fnJETDataLayer::bConnected());
    // GetColors gives no list at all rather than a partial one, and sets both the error number and
    // its description.
    QVERIFY(!fnJETDataLayer::GetColors());
    QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
    QVERIFY(!fnJETDataLayer::LastErrDescription().isEmpty());
    // A row that cannot be read fails the whole list.
    QVERIFY(!fnJETDataLayer::GetCarTypes());
    // The next query starts with a clean record.
    const auto sizes = fnJETDataLayer::GetSizes();
    // GetSizes succeeds with no rows, because no size rows are loaded, and puts LastErrNumber back
    // to 0, so the earlier car-type error does not linger.
    QVERIFY(sizes && sizes->isEmpty());
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 0);
}

// When a key has no usable text, the lookup returns the language and key joined by a colon: "fr"
// with "lblTitle" gives "fr:lblTitle".
void tst_toplevel::uiString_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("stored") << "en" << "lblTitle" << "Accessory catalogue";
    QTest::newRow("first of two rows") << "de" << "lblTitle" << "Zubehörkatalog";
    QTest::newRow("no row in language") << "fr" << "lblTitle" << "fr:lblTitle";
    QTest::newRow("no such key") << "en" << "lblNone" << "en:lblNone";
    QTest::newRow("NULL text") << "en" << "NullText" << "en:NullText";
    // A stored text of just "_" is shown as empty, while an underscore inside a longer text is
    // kept as it is.
    QTest::newRow("underscore is empty") << "en" << "Empty" << "";
    QTest::newRow("underscore inside kept") << "en" << "Under" << "a_b";
    // The key is matched as a plain string, not as a LIKE pattern; otherwise "Unde_" would match
    // the "Under" row above.
    QTest::newRow("underscore key pattern is no pattern") << "en" << "Unde_" << "en:Unde_";
    QTest::newRow("empty key without text") << "en" << "" << "";
    QTest::newRow("empty key with text") << "de" << "" << "Leerer Schlüssel";
    QTest::newRow("key case ignored") << "en" << "mixed" << "case-blind key";
    QTest::newRow("language case ignored") << "EN" << "lblTitle" << "Accessory catalogue";
    QTest::newRow("key with a quote") << "en" << "it's" << "quoted key";
    // A key holding quotes and an OR clause finds no row and falls back to the prefixed key. The
    // quote neither breaks the statement nor widens the match.
    QTest::newRow("quote that would break a statement") << "en" << "x' OR '1'='1" << "en:x' OR '1'='1";
    QTest::newRow("pattern characters") << "en" << "lbl*" << "en:lbl*";
    QTest::newRow("blanks kept") << "en" << "Spaced" << " text with blanks ";
}

void tst_toplevel::uiString() {
    QFETCH(QString, lang);
    QFETCH(QString, key);
    QFETCH(QString, text);
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    fx.state.m_UserLang = lang;
    QCOMPARE(fnJETDataLayer::GetUIString(key), text);
    // Every lookup, found or not, leaves the error number at 0, because a missing text is a
    // fallback, not a failure.
    QCOMPARE(fnJETDataLayer::LastErrNumber(), 0);
}

// With no connection, GetUIString still uses the state's language. Every nonempty key, "_"
// included, falls back to "language:key", and an empty key gives an empty text.
void tst_toplevel::uiStringWhileDisconnected() {
    MainWindowState state;
    state.m_UserLang = QStringLiteral("nl");
    fnJETDataLayer::SetMainWindowState(&state);
    QVERIFY(!fnJETDataLayer::bConnected());
    QCOMPARE(fnJETDataLayer::GetUIString(QStringLiteral("lblTitle")), QStringLiteral("nl:lblTitle"));
    QCOMPARE(fnJETDataLayer::GetUIString(QString()), QString());
    QCOMPARE(fnJETDataLayer::GetUIString(QStringLiteral("_")), QStringLiteral("nl:_"));
    // The registration is cleared before the local state is destroyed, so the data layer is not
    // left with its address.
    fnJETDataLayer::SetMainWindowState(nullptr);
}

QTEST_GUILESS_MAIN(tst_toplevel)
#include "tst_toplevel.moc"
