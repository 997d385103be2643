/*
 * Tests the profile reader fnAPI::GetINIValue and the existence checks FileExists and DirExists
 * against files written into temporary folders. profileRules writes each row's content to a
 * urvo.ini and reads one key from one section. The rows fix the reading rules, including that a
 * missing key, a missing file and the value NotFound all come back as an empty string.
 */
#include "fnAPI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The file is closed when f goes out of scope at the end.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

class tst_fnAPI : public QObject {
    Q_OBJECT
private slots:
    void profileRules_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        QTest::newRow("plain value") << QByteArray("[Main]\nLN=3\n") << "Main"
                                     << "LN"
                                     << "3";
        QTest::newRow("section and key ignore case") << QByteArray("[mAIN]\nln=3\n") << "Main"
                                                     << "LN"
                                                     << "3";
        // Within a section the first occurrence of a key is taken: here 3, not 5.
        QTest::newRow("first key wins") << QByteArray("[Main]\nLN=3\nLN=5\n") << "Main"
                                        << "LN"
                                        << "3";
        // Only the first section matching the name is searched, so LN=5 under the later [main] is
        // never seen and the result is empty.
        QTest::newRow("first section wins")
            << QByteArray("[Main]\nX=1\n[Path]\nRes=a\n[main]\nLN=5\n") << "Main"
            << "LN"
            << "";
        QTest::newRow("key of another section") << QByteArray("[Path]\nLN=3\n[Main]\nX=1\n") << "Main"
                                                << "LN"
                                                << "";
        // Lines before the first header belong to no section.
        QTest::newRow("key before any section") << QByteArray("LN=3\n[Main]\n") << "Main"
                                                << "LN"
                                                << "";
        QTest::newRow("missing section") << QByteArray("[Path]\nRes=a\n") << "Main"
                                         << "LN"
                                         << "";
        // Blanks and tabs are trimmed around the key and the value, but the blank inside 2 x
        // stays.
        QTest::newRow("blanks and tabs around key and value")
            << QByteArray("  [Main]  \n \t LN \t=  \t2 x \t \n") << "Main"
            << "LN"
            << "2 x";
        QTest::newRow("double quotes removed") << QByteArray("[Path]\nRes=\" /pics \"\n") << "Path"
                                               << "Res"
                                               << " /pics ";
        QTest::newRow("single quotes removed") << QByteArray("[Path]\nRes='/pics'\n") << "Path"
                                               << "Res"
                                               << "/pics";
        // Only the outer pair of quotes is taken off, so the inner pair stays in the value.
        QTest::newRow("only one pair of quotes") << QByteArray("[Path]\nRes=\"\"/pics\"\"\n") << "Path"
                                                 << "Res"
                                                 << "\"/pics\"";
        QTest::newRow("unmatched quote kept") << QByteArray("[Path]\nRes=\"/pics'\n") << "Path"
                                              << "Res"
                                              << "\"/pics'";
        // The exact word NotFound, quoted or not, reads as a missing key; the match is
        // case-sensitive, as the lower-case row shows.
        QTest::newRow("NotFound counts as missing") << QByteArray("[Main]\nLN=NotFound\n") << "Main"
                                                    << "LN"
                                                    << "";
        QTest::newRow("quoted NotFound too") << QByteArray("[Main]\nLN=\"NotFound\"\n") << "Main"
                                             << "LN"
                                             << "";
        QTest::newRow("notfound in other case is a value") << QByteArray("[Main]\nLN=notfound\n") << "Main"
                                                           << "LN"
                                                           << "notfound";
        QTest::newRow("backslash is ordinary") << QByteArray("[Path]\nRes=C:\\Pics\\\n") << "Path"
                                               << "Res"
                                               << "C:\\Pics\\";
        // The value starts after the first equals sign.
        QTest::newRow("equals sign in the value") << QByteArray("[Main]\nA=b=c\n") << "Main"
                                                  << "A"
                                                  << "b=c";
        QTest::newRow("comment line") << QByteArray("[Main]\n;LN=3\nLN=4\n") << "Main"
                                      << "LN"
                                      << "4";
        // The bare LN line, with no equals sign, makes the result empty even though LN=4 follows.
        QTest::newRow("key without equals sign") << QByteArray("[Main]\nLN\nLN=4\n") << "Main"
                                                 << "LN"
                                                 << "";
        // CR LF and a lone CR both end a line, so the [Main] header after a CR is found.
        QTest::newRow("CR LF and CR line ends") << QByteArray("[Path]\r\nRes=a\r\n[Main]\rLN=6\r") << "Main"
                                                << "LN"
                                                << "6";
        QTest::newRow("UTF-8 value") << QByteArray("[Path]\nRes=/Bilder/Zubehör\n") << "Path"
                                     << "Res"
                                     << "/Bilder/Zubehör";
        // Values are kept up to 255 characters; the next row cuts 259 down to 255.
        QTest::newRow("255 characters kept") << "[Path]\nRes=" + QByteArray(255, 'x') + "\n"
                                             << "Path"
                                             << "Res" << QString(255, 'x');
        QTest::newRow("longer values cut to 255") << "[Path]\nRes=" + QByteArray(255, 'x') + "yyyy\n"
                                                  << "Path"
                                                  << "Res" << QString(255, 'x');
    }
    void profileRules() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString ini = dir.filePath("urvo.ini");
        WriteFile(ini, content);
        QCOMPARE(fnAPI::GetINIValue(ini, section, key), value);
    }

    void unreadableProfileGivesEmpty() {
        QTemporaryDir dir;
        // A missing file, a folder in place of a file and an empty path all read as an empty
        // string rather than failing.
        QCOMPARE(fnAPI::GetINIValue(dir.filePath("none.ini"), "Main", "LN"), QString());
        QCOMPARE(fnAPI::GetINIValue(dir.path(), "Main", "LN"), QString());
        QCOMPARE(fnAPI::GetINIValue("", "Main", "LN"), QString());
    }

    void fileAndFolderTests() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("ProdPics");
        QDir(dir.path()).mkpath(".hidden");
        WriteFile(dir.filePath("urvo.dat"), "x");
        const QString reset = dir.path();

        QVERIFY(fnAPI::FileExists(dir.filePath("urvo.dat")));
        // FileExists is false for a folder and for an empty path.
        QVERIFY(!fnAPI::FileExists(dir.filePath("ProdPics")));
        QVERIFY(!fnAPI::FileExists(""));

        QVERIFY(fnAPI::DirExists(dir.filePath("ProdPics"), reset));
        QVERIFY(fnAPI::DirExists(dir.filePath("ProdPics") + "/", reset));
        // DirExists accepts any existing entry that is not hidden. Files pass, the dot folder
        // .hidden does not, and a trailing slash is allowed.
        QVERIFY(fnAPI::DirExists(dir.filePath("urvo.dat"), reset)); // files count too
        QVERIFY(!fnAPI::DirExists(dir.filePath("none"), reset));
        QVERIFY(!fnAPI::DirExists(dir.filePath(".hidden"), reset));
        QVERIFY(!fnAPI::DirExists("", reset));
        // The reset path decides nothing.
        QVERIFY(fnAPI::DirExists(dir.filePath("ProdPics"), dir.filePath("none")));
    }
};

QTEST_APPLESS_MAIN(tst_fnAPI)
#include "tst_fnAPI.moc"
