/*
 * Tests the layer below fnJETDataLayer: JetPattern's Like, the Database engine and its recordsets.
 * The Like tests cover the wildcards, sets and case folding of the pattern language, its running
 * time on patterns built to be slow, and agreement between the word search and the general
 * matcher. The statement tests open a second Database on the file a FixtureDb has built. They
 * check the same pattern language and the URVO collation through SQL, typed field reads, and the
 * EngineError throws for bad reads and queries. The Open tests check that a file which is not a
 * catalogue is refused, never created or written, and that URI names are not taken.
 */
#include "FixtureDb.h"
#include "JetPattern.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class tst_engine : public QObject {
    Q_OBJECT

private slots:
    void like_data();
    void like();
    void likeDoesNotBacktrack();
    void likeWordSearchFoldsAsEveryPattern();
    void likeCompilesBracketsInLinearTime();
    void likeThroughStatements();
    void collationOrdersCaseBlindAndAccentAware();
    void fields();
    void openRefusesWhatIsNoCatalogue_data();
    void openRefusesWhatIsNoCatalogue();
    void openIsReadOnly();
    void openTakesNoUriNames();
};

// In the pattern, "*" matches any run, "?" one character, "#" one digit, and "[...]" a set, with
// ranges and "!" for negation; "%" and "_" are ordinary characters. The whole text must match.
// Letter case is ignored, but an accented letter differs from a plain one.
void tst_engine::like_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("match");

    QTest::newRow("star any run") << "roof rack" << "*rack" << true;
    QTest::newRow("star empty run") << "rack" << "*rack*" << true;
    QTest::newRow("star inside") << "roof bar rack" << "roof*rack" << true;
    // "**" matches any run, including the empty one, so it matches the empty text.
    QTest::newRow("stars only") << "" << "**" << true;
    QTest::newRow("empty pattern empty text") << "" << "" << true;
    QTest::newRow("empty pattern text") << "a" << "" << false;
    QTest::newRow("whole text") << "rack" << "rac" << false;
    QTest::newRow("question one") << "cat" << "c?t" << true;
    QTest::newRow("question not none") << "ct" << "c?t" << false;
    QTest::newRow("hash digit") << "Gr. 4" << "Gr. #" << true;
    QTest::newRow("hash no letter") << "Gr. A" << "Gr. #" << false;
    QTest::newRow("hash lowest digit") << "Gr. 0" << "Gr. #" << true;
    QTest::newRow("hash highest digit") << "Gr. 9" << "Gr. #" << true;
    // In ASCII, "/" lies just below "0" and ":" just above "9", so these rows check that "#"
    // covers exactly the ten digits.
    QTest::newRow("hash not the sign before 0") << "Gr. /" << "Gr. #" << false;
    QTest::newRow("hash not the sign after 9") << "Gr. :" << "Gr. #" << false;
    QTest::newRow("set") << "b" << "[abc]" << true;
    QTest::newRow("set miss") << "d" << "[abc]" << false;
    QTest::newRow("range") << "m" << "[a-z]" << true;
    QTest::newRow("range miss") << "5" << "[a-z]" << false;
    QTest::newRow("negated set") << "d" << "[!abc]" << true;
    QTest::newRow("negated set miss") << "a" << "[!abc]" << false;
    // A dash just before the closing bracket has no end to form a range with, so it is taken
    // literally: "[+-]" holds "+" and "-", and "5" matches neither.
    QTest::newRow("set ending in a dash holds the dash") << "-" << "[+-]" << true;
    QTest::newRow("set ending in a dash holds the sign") << "+" << "[+-]" << true;
    QTest::newRow("set ending in a dash is no range") << "5" << "[+-]" << false;
    QTest::newRow("set starting with a dash holds the dash") << "-" << "[-a]" << true;
    QTest::newRow("bracketed star literal") << "a*b" << "a[*]b" << true;
    QTest::newRow("bracketed star not any") << "axb" << "a[*]b" << false;
    QTest::newRow("bracketed hash literal") << "Gr. #4" << "Gr. [#]4" << true;
    QTest::newRow("percent literal") << "50%" << "50%" << true;
    QTest::newRow("percent not any") << "50 x" << "50%" << false;
    QTest::newRow("underscore literal") << "a_b" << "a_b" << true;
    QTest::newRow("underscore not one") << "axb" << "a_b" << false;
    QTest::newRow("case ascii") << "ROOF" << "*roof*" << true;
    QTest::newRow("case umlaut") << "ÄPFEL" << "äpfel" << true;
    QTest::newRow("case in range") << "M" << "[a-z]" << true;
    QTest::newRow("accent matters") << "Apfel" << "Äpfel" << false;
    // A "[" with no closing "]" after it matches itself, and the characters after it match as
    // usual.
    QTest::newRow("unclosed bracket literal") << "[ab" << "[ab" << true;
    QTest::newRow("quote literal") << "it's" << "*'s" << true;
    // A "]" right after "[" is a member of the set, not its end, so "[]a]" holds "]" and "a".
    QTest::newRow("close bracket first in set") << "]" << "[]a]" << true;
    QTest::newRow("set holding an open bracket") << "[" << "[a[b]" << true;
    QTest::newRow("set after an open bracket") << "b" << "[a[b]" << true;
    QTest::newRow("open brackets without close") << "[[x" << "[[x" << true;
    QTest::newRow("word search") << "Roof RACK steel" << "*rack*" << true;
    QTest::newRow("word search miss") << "Roof rac" << "*rack*" << false;
    // For "aab" the search must not give up after the first "a": "ab" starts at the second one.
    // For "abababc" the match fails at the fifth character ("a" against "c"), and the search must
    // resume with the matched "ab" as a new start to find "ababc" at index 2.
    QTest::newRow("word search restart") << "aab" << "*ab*" << true;
    QTest::newRow("word search border") << "abababc" << "*ababc*" << true;
}

void tst_engine::like() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, match);
    QCOMPARE(JetPattern::Like(text, pattern), match);
}

// Many stars, each followed by "a", then a final "b", against 20,000 "a" characters. A
// backtracking matcher would try a number of star splits that grows steeply with the text, so the
// test finishes in reasonable time only if matching does not backtrack. Adding the "b" checks that
// the pattern still matches when it should.
void tst_engine::likeDoesNotBacktrack() {
    const QString text = QString(20000, QLatin1Char('a'));
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    QVERIFY(!JetPattern::Like(text, pattern));
    QVERIFY(JetPattern::Like(text + QLatin1Char('b'), pattern));
}

// "*word*" is found by a search of its own: it must fold letter case exactly
// as every other pattern does. "[c]" is the same character through the
// general matcher.
void tst_engine::likeWordSearchFoldsAsEveryPattern() {
    // Builds "*[c1][c2]...*" for a word, e.g. "ab" becomes "*[a][b]*". The pattern means the same
    // as "*ab*" but goes through the general matcher instead of the word search. A surrogate pair
    // is kept whole inside one bracket, so a character beyond the basic plane stays a single
    // member.
    const auto general = [](const QString& word) {
        QString p = QStringLiteral("*");
        for (qsizetype i = 0; i < word.size(); ++i) {
            const bool pair = word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate();
            p += QLatin1Char('[') + word.mid(i, pair ? 2 : 1) + QLatin1Char(']');
            i += pair ? 1 : 0;
        }
        return p + QLatin1Char('*');
    };
    int mismatches = 0;
    // Every character of the basic plane and of an alphabet beyond it.
    for (char32_t c = 1; c < 0x10450; c = c == 0xFFFF ? 0x10400 : c + 1) {
        // These characters have their own meaning alone or inside brackets, so the two patterns
        // would not mean the same for them.
        if (c == U'[' || c == U']' || c == U'!' || c == U'*' || c == U'?' || c == U'#' || c == U'-')
            continue;
        // Code points above 0xFFFF need two UTF-16 units and are built with fromUcs4; below that,
        // a single QChar is used, including lone surrogate values.
        const QString one = c < 0x10000 ? QString(QChar(char16_t(c))) : QString::fromUcs4(&c, 1);
        // The text holds the upper-case form between "a" and "b", and the word is tried in its
        // given, lower and upper forms. Any case folding that differs between the two searches
        // therefore shows up as a mismatch.
        const QString text = QStringLiteral("a") + one.toUpper() + QStringLiteral("b");
        for (const QString& word : {one, one.toLower(), one.toUpper()})
            if (JetPattern::Like(text, QLatin1Char('*') + word + QLatin1Char('*')) != JetPattern::Like(text, general(word)))
                ++mismatches;
    }
    QCOMPARE(mismatches, 0);
    // Hand-picked texts and words whose case mapping is not one to one: sharp s against "ss",
    // Greek sigma, a title-case letter, a ligature, a character beyond the basic plane, and a lone
    // surrogate in both text and word. Only agreement between the two searches is required, not a
    // particular result.
    const QStringList texts{"Straße", "STRASSE", "ÄPFEL und Birnen", "ΣΊΣΥΦΟΣ", "\U00010400\U00010428x",
                            QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" end"), "ǅungla", "ﬁle"};
    const QStringList words{"straße", "ss", "äpfel", "σίσυφος", "\U00010428", QString(QChar(0xDC00)), "ǆ", "ﬁ",
                            "FI", "e"};
    for (const QString& text : texts)
        for (const QString& word : words)
            QCOMPARE(JetPattern::Like(text, QLatin1Char('*') + word + QLatin1Char('*')),
                     JetPattern::Like(text, general(word)));
}

// Searching again for a closing bracket from each of the 200,000 open brackets would take about
// 2*10^10 steps, so this test stays quick only if that search is done once.
void tst_engine::likeCompilesBracketsInLinearTime() {
    // Each unclosed "[" stands for itself; compiling looks for its "]" once.
    const QString brackets(200000, QLatin1Char('['));
    // Unclosed, the pattern is 200,000 literal "[" characters, so it does not match a single "[".
    QVERIFY(!JetPattern::Like(QStringLiteral("["), brackets));
    QVERIFY(JetPattern::Like(QStringLiteral("[x"), QStringLiteral("[x")));
    // Closed at the very end: one set of "[" characters.
    QVERIFY(JetPattern::Like(QStringLiteral("["), brackets + QStringLiteral("]")));
    // "b" is not in the set of "[" characters, so the same pattern fails.
    QVERIFY(!JetPattern::Like(QStringLiteral("b"), brackets + QStringLiteral("]")));
}

// The engine's LIKE uses the catalogue pattern language. A bound value is concatenated between
// stars without escaping, so "#4" keeps the digit meaning of "#".
void tst_engine::likeThroughStatements() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    QVERIFY(fnJETDataLayer::bConnected());
    auto db = Database::Open(fx.Path());
    // The engine's Like is the catalogue pattern language, with bound words.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT SizeID FROM tblUrvoSizeDescription "
                                               "WHERE Description LIKE '*' || ? || '*' ORDER BY SizeID"),
                                {QStringLiteral("#4")});
    QList<int> ids;
    while (!rs->IsEOF()) {
        ids << rs->GetLong(0);
        rs->MoveNext();
    }
    QCOMPARE(ids, QList<int>()); // "#" is a digit, not the character
    rs = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM tblUrvoSizeDescription WHERE Description LIKE ?"),
                           {QStringLiteral("1*CM")});
    // "1*CM" must match a whole description, regardless of case; the test expects two such size
    // descriptions in the fixture.
    QCOMPARE(rs->GetLong(0), 2);
}

// COLLATE URVO ignores case, so "beta" sorts between "Äpfel" and "Gamma". It keeps accents apart,
// so "Äpfel" comes right after "Apfel" instead of being equal to it. The counts below check the
// same rule with equality: texts that differ only in case compare equal, texts that differ in
// accent do not.
void tst_engine::collationOrdersCaseBlindAndAccentAware() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    auto db = Database::Open(fx.Path());
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Description FROM tblUrvoCarTypeDescription WHERE Lang = 'en' "
                                               "AND CarTypeID IN (10, 11, 12, 13, 14) "
                                               "ORDER BY Description COLLATE URVO"));
    QStringList order;
    while (!rs->IsEOF()) {
        order << rs->GetText(0);
        rs->MoveNext();
    }
    QCOMPARE(order, (QStringList{"Alpha", "Apfel", "Äpfel", "beta", "Gamma"}));

    rs = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM tblUrvoSizeDescription WHERE Description = ? "
                                          "COLLATE URVO"),
                           {QStringLiteral("l")});
    QCOMPARE(rs->GetLong(0), 2); // "L" and "l"
    rs = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM tblUrvoColorDescription WHERE Description = ? "
                                          "COLLATE URVO"),
                           {QStringLiteral("ECRU")});
    QCOMPARE(rs->GetLong(0), 1); // "Ecru", not "écru"
}

// One row of literal values covers the edges of each typed getter: NULL, both ends of the 32-bit
// range, text, a real, a valid and an impossible February 29/30 date, a value one past 32 bits,
// and text where a number is wanted.
void tst_engine::fields() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    auto db = Database::Open(fx.Path());
    auto rs = db->OpenRecordset(QStringLiteral("SELECT NULL, 2147483647, -2147483648, 'x', 1.5, '2020-02-29', "
                                               "'2020-02-30', 2147483648, 'abc'"));
    QVERIFY(!rs->IsEOF() && !rs->IsBOF());
    rs->MoveFirst();
    QVERIFY(rs->IsNull(0));
    // A NULL field reads as 0 and as empty text. GetDate returns false without touching its
    // argument, which keeps its 2001-01-01 value.
    QCOMPARE(rs->GetLong(0), 0);
    QCOMPARE(rs->GetText(0), QString());
    QDate d(2001, 1, 1);
    QVERIFY(!rs->GetDate(0, d));
    QCOMPARE(d, QDate(2001, 1, 1));
    QCOMPARE(rs->GetLong(1), 2147483647);
    QCOMPARE(rs->GetLong(2), -2147483647 - 1);
    QCOMPARE(rs->GetText(3), QStringLiteral("x"));
    QCOMPARE(rs->GetDouble(4), 1.5);
    QVERIFY(rs->GetDate(5, d));
    QCOMPARE(d, QDate(2020, 2, 29));
    // February 30 does not exist, so the date getter throws instead of returning false as it does
    // for NULL.
    QVERIFY_THROWS_EXCEPTION(EngineError, rs->GetDate(6, d));
    QVERIFY_THROWS_EXCEPTION(EngineError, rs->GetLong(7)); // outside 32 bits
    QVERIFY_THROWS_EXCEPTION(EngineError, rs->GetLong(8)); // not a number
    QVERIFY_THROWS_EXCEPTION(EngineError, rs->GetText(9)); // no such column
    // Past the last row, the getters throw.
    rs->MoveNext();
    QVERIFY(rs->IsEOF());
    QVERIFY_THROWS_EXCEPTION(EngineError, rs->GetText(0));

    // An empty result is at BOF and EOF at once.
    rs = db->OpenRecordset(QStringLiteral("SELECT 1 WHERE 0"));
    QVERIFY(rs->IsEOF() && rs->IsBOF());

    QVERIFY_THROWS_EXCEPTION(EngineError, db->OpenRecordset(QStringLiteral("SELECT nothing FROM nowhere")));
    // A statement with a parameter but no bound values is refused rather than run.
    QVERIFY_THROWS_EXCEPTION(EngineError, db->OpenRecordset(QStringLiteral("SELECT ?"), {}));

    // The static statement counter rises by exactly one for a single OpenRecordset.
    const quint64 before = Database::StatementCount();
    db->OpenRecordset(QStringLiteral("SELECT 1"));
    QCOMPARE(Database::StatementCount(), before + 1);
}

// Each row describes one kind of file; empty content together with empty SQL means no file at all.
// The body also checks the data tag, so "empty file" writes a file whether or not its empty array
// counts as null.
void tst_engine::openRefusesWhatIsNoCatalogue_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("sql");        // written with the file's own engine
    QTest::newRow("missing file") << QByteArray() << QString();
    QTest::newRow("text file") << QByteArray("this is not a database, just some text\n") << QString();
    QTest::newRow("empty file") << QByteArray("\0", 0) << QString();
    QTest::newRow("other database") << QByteArray() << QStringLiteral("CREATE TABLE t (a);");
}

void tst_engine::openRefusesWhatIsNoCatalogue() {
    QFETCH(QByteArray, content);
    QFETCH(QString, sql);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("urvo.dat"));
    if (!sql.isEmpty()) {
        CatalogueWriter::Create(path, {sql});
    } else if (!content.isNull() || QByteArray(QTest::currentDataTag()) == "empty file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const bool existed = QFileInfo::exists(path);
    // Open must throw for each kind and leave a missing file missing, so opening never creates a
    // file.
    QVERIFY_THROWS_EXCEPTION(EngineError, Database::Open(path));
    QCOMPARE(QFileInfo::exists(path), existed); // never created
}

// The connection from Open is read-only: the DELETE throws, and the table still has rows
// afterwards.
void tst_engine::openIsReadOnly() {
    FixtureDb fx({QStringLiteral("tests/data/fixture.sql")});
    auto db = Database::Open(fx.Path());
    QVERIFY_THROWS_EXCEPTION(EngineError,
                             db->OpenRecordset(QStringLiteral("DELETE FROM tblUrvoStrings")));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM tblUrvoStrings"));
    QVERIFY(rs->GetLong(0) > 0);
}

// Run in an empty current folder: a name in SQLite URI form must be refused as it stands, and the
// folder must remain empty afterwards, so no file was created under any name.
void tst_engine::openTakesNoUriNames() {
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY_THROWS_EXCEPTION(EngineError, Database::Open(QStringLiteral("file:urvo.dat?mode=rwc")));
    QVERIFY(QDir::setCurrent(old));
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

QTEST_GUILESS_MAIN(tst_engine)
#include "tst_engine.moc"
