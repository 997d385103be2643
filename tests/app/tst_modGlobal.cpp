/*
 * Drives modGlobal::SettleStartup with command lines and urvo.ini files laid out in a fresh
 * temporary folder tree, then compares the returned StartupSettings. Each folders row names the
 * arguments, the folder that gets an urvo.ini and its text, extra folders to create, and the
 * expected dev switch, data path and picture path. The placeholder <root> in any of these is
 * replaced by the real temporary root before use, so the expected paths follow wherever the tree
 * lands. The language and country tests write only a data-folder urvo.ini and pass that folder as
 * the single argument with an empty program folder, so only the [Main] keys decide the result.
 */
#include "modGlobal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A program folder <root>/prog and a data folder <root>/data; "<root>" in a
// text stands for the temporary root.
struct Folders {
    // Removed with its contents when the Folders object is destroyed, so each row starts from an
    // empty tree.
    QTemporaryDir root;

    // Both prog and data exist before any row runs, so rows naming them as arguments or ini
    // folders need no entry in makeFolders.
    Folders() {
        QDir(root.path()).mkpath("prog");
        QDir(root.path()).mkpath("data");
    }
    // Every occurrence is replaced in the copy; with root /tmp/x, "<root>/data/" becomes
    // "/tmp/x/data/", while text without the placeholder, such as "/dev", passes unchanged.
    QString Expand(QString text) const { return text.replace("<root>", root.path()); }
    QStringList Expand(QStringList list) const {
        for (QString& s : list)
            s = Expand(s);
        return list;
    }
    // The expanded path is resolved against the root; mkpath also succeeds for a folder that
    // already exists, so a row may name prog or data again.
    void MakeFolder(const QString& relative) const { QVERIFY(QDir(root.path()).mkpath(Expand(relative))); }
    void WriteIni(const QString& folder, const QString& text) const {
        // The file is always urvo.ini inside the given folder, which must already exist; folders()
        // therefore creates iniFolder before writing.
        QFile f(QDir(root.path()).filePath(folder + "/urvo.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Expansion lets a Res value such as <root>/pics point into the temporary tree.
        f.write(Expand(text).toUtf8());
    }
};

} // namespace

class tst_modGlobal : public QObject {
    Q_OBJECT
private slots:
    void folders_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("iniFolder"); // "" for no urvo.ini
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("makeFolders");
        QTest::addColumn<bool>("dev");
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<QString>("picturesPath");

        // <root>/pics is never created, so the expected picture paths show Res is taken as text,
        // with one slash appended.
        const QString res = "[Path]\nRes=<root>/pics\n";
        QTest::newRow("no command line: program folder, Res")
            << QStringList{} << "prog" << res << QStringList{} << false << "<root>/prog"
            << "<root>/pics/";
        QTest::newRow("no command line: ProdPics of the program folder not looked for")
            << QStringList{} << "prog" << res << QStringList{"prog/ProdPics"} << false << "<root>/prog"
            << "<root>/pics/";
        QTest::newRow("/dev alone is no path")
            << QStringList{"/dev"} << "prog" << res << QStringList{} << true << "<root>/prog"
            << "<root>/pics/";
        QTest::newRow("data folder with ProdPics, Res ignored")
            << QStringList{"<root>/data"} << "data" << res << QStringList{"data/ProdPics"} << false
            << "<root>/data"
            << "<root>/data/ProdPics/";
        QTest::newRow("one trailing slash dropped, /dev after it")
            << QStringList{"<root>/data/", "/dev"} << "data" << res << QStringList{"data/ProdPics"} << true
            << "<root>/data"
            << "<root>/data/ProdPics/";
        // Only one slash comes off "<root>/data//", leaving "<root>/data/"; ProdPics is still
        // found through the doubled separator and the picture path keeps it.
        QTest::newRow("two trailing slashes: only one dropped")
            << QStringList{"<root>/data//"} << "data" << res << QStringList{"data/ProdPics"} << false
            << "<root>/data/"
            << "<root>/data//ProdPics/";
        QTest::newRow("data folder without ProdPics: Res") << QStringList{"<root>/data"} << "data"
                                                           << "[Path]\nRes=<root>/pics/\n"
                                                           << QStringList{} << false << "<root>/data"
                                                           << "<root>/pics/";
        // urvo.ini sits in prog, but the argument points at data, which has none, so no Res is
        // read and the picture folder falls back to "/".
        QTest::newRow("Res of the data folder, not of the program folder")
            << QStringList{"<root>/data"} << "prog" << res << QStringList{} << false << "<root>/data"
            << "/";
        QTest::newRow("no urvo.ini: picture folder /") << QStringList{} << ""
                                                       << "" << QStringList{} << false << "<root>/prog"
                                                       << "/";
        QTest::newRow("empty Res: picture folder /") << QStringList{} << "prog"
                                                     << "[Path]\nRes=\n"
                                                     << QStringList{} << false << "<root>/prog"
                                                     << "/";
        QTest::newRow("a folder named dev stays in the path")
            << QStringList{"<root>/srv/dev/urvo"} << "srv/dev/urvo" << res
            << QStringList{"srv/dev/urvo/ProdPics"} << false << "<root>/srv/dev/urvo"
            << "<root>/srv/dev/urvo/ProdPics/";
        // Since the arguments are joined first, "<root>/data /DEV" becomes the data path; no such
        // folder or urvo.ini exists, giving "/".
        QTest::newRow("/DEV is not the switch") << QStringList{"<root>/data", "/DEV"} << "data" << res
                                                << QStringList{} << false << "<root>/data /DEV"
                                                << "/";
        // "/dev/" is taken as a path and loses its trailing slash, leaving "/dev" as the data path
        // and no switch.
        QTest::newRow("/dev/ is not the switch")
            << QStringList{"/dev/"} << "prog" << res << QStringList{} << false << "/dev"
            << "/";
        // The joined text "  <root>/my /dev data  " is expected to yield the switch plus the
        // trimmed path "<root>/my data", a folder name containing a blank.
        QTest::newRow("arguments joined with one blank, blanks trimmed")
            << QStringList{"  <root>/my", "/dev", "data  "} << "my data" << res
            << QStringList{"my data/ProdPics"} << true << "<root>/my data"
            << "<root>/my data/ProdPics/";
        // The backslash is expected to stay as written; only a forward slash is appended.
        QTest::newRow("backslashes are kept") << QStringList{} << "prog"
                                              << "[Path]\nRes=<root>\\pics\n"
                                              << QStringList{} << false << "<root>/prog"
                                              << "<root>\\pics/";
    }
    // Folders from makeFolders are created before the ini folder, then SettleStartup gets the
    // expanded arguments and <root>/prog as program folder; only the expected strings need
    // expansion.
    void folders() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, iniFolder);
        QFETCH(QString, ini);
        QFETCH(QStringList, makeFolders);
        QFETCH(bool, dev);
        QFETCH(QString, dataPath);
        QFETCH(QString, picturesPath);

        Folders f;
        for (const QString& folder : makeFolders)
            f.MakeFolder(folder);
        // An empty iniFolder means no urvo.ini exists anywhere in the tree.
        if (!iniFolder.isEmpty()) {
            f.MakeFolder(iniFolder);
            f.WriteIni(iniFolder, ini);
        }
        const modGlobal::StartupSettings s =
            modGlobal::SettleStartup(f.Expand(arguments), f.root.filePath("prog"));
        QCOMPARE(s.bDev, dev);
        QCOMPARE(s.strDataPath, f.Expand(dataPath));
        QCOMPARE(s.strPicturesPath, f.Expand(picturesPath));
    }

    void programFolderLessOneSlash() {
        Folders f;
        // With no arguments, the data path is expected to be the given program folder with its
        // trailing slash removed.
        const modGlobal::StartupSettings s = modGlobal::SettleStartup({}, f.root.filePath("prog") + "/");
        QCOMPARE(s.strDataPath, f.root.filePath("prog"));
    }

    void language_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("entry");

        // Expected mapping: LN 1 to 7 gives entries 0 to 6, namely de, en, fr, es, pt, nl, it. A
        // missing key or section, a value outside 1 to 7, or text read as no number gives en at
        // entry 1, the same as LN=2.
        QTest::newRow("LN missing") << "[Main]\n"
                                    << "en" << 1;
        QTest::newRow("no Main section") << "[Path]\nLN=3\n"
                                         << "en" << 1;
        QTest::newRow("1 German") << "[Main]\nLN=1\n"
                                  << "de" << 0;
        QTest::newRow("3 French") << "[Main]\nLN=3\n"
                                  << "fr" << 2;
        QTest::newRow("7 Italian") << "[Main]\nLN=7\n"
                                   << "it" << 6;
        QTest::newRow("0") << "[Main]\nLN=0\n"
                           << "en" << 1;
        QTest::newRow("8") << "[Main]\nLN=8\n"
                           << "en" << 1;
        QTest::newRow("-5") << "[Main]\nLN=-5\n"
                            << "en" << 1;
        QTest::newRow("2abc: leading 2") << "[Main]\nLN=2abc\n"
                                         << "en" << 1;
        QTest::newRow("3abc: leading 3") << "[Main]\nLN=3abc\n"
                                         << "fr" << 2;
        // Fractions are expected to be lowered by one and rounded half to even: 2.5 and 3.5 both
        // land on entry 2 (fr), while 1.5 and 0.5 land on entry 0 (de).
        QTest::newRow("2.5: 1.5 rounds to 2") << "[Main]\nLN=2.5\n"
                                              << "fr" << 2;
        QTest::newRow("1.5: 0.5 rounds to 0") << "[Main]\nLN=1.5\n"
                                              << "de" << 0;
        QTest::newRow("0.5: -0.5 rounds to 0") << "[Main]\nLN=0.5\n"
                                               << "de" << 0;
        QTest::newRow("3.5: 2.5 rounds to 2") << "[Main]\nLN=3.5\n"
                                              << "fr" << 2;
        QTest::newRow("6 Dutch") << "[Main]\nLN=6\n"
                                 << "nl" << 5;
        QTest::newRow("7.6: 6.6 rounds to 7, beyond the list") << "[Main]\nLN=7.6\n"
                                                               << "en" << 1;
        // Values beyond any integer range, in either direction, and nan are expected to fall back
        // to English rather than wrap into 1 to 7.
        QTest::newRow("1E400") << "[Main]\nLN=1E400\n"
                               << "en" << 1;
        QTest::newRow("-1E400") << "[Main]\nLN=-1E400\n"
                                << "en" << 1;
        QTest::newRow("9E99") << "[Main]\nLN=9E99\n"
                              << "en" << 1;
        QTest::newRow("nan") << "[Main]\nLN=nan\n"
                             << "en" << 1;
        QTest::newRow("exponent 3E0") << "[Main]\nLN=3E0\n"
                                      << "fr" << 2;
        QTest::newRow("hex &H4") << "[Main]\nLN=&H4\n"
                                 << "es" << 3;
        // Blanks around the equals sign and inside the quotes are expected to be dropped, leaving
        // 5, entry 4 (pt).
        QTest::newRow("quoted and padded") << "[Main]\nLN = \" 5 \"\n"
                                           << "pt" << 4;
        QTest::newRow("NotFound") << "[Main]\nLN=NotFound\n"
                                  << "en" << 1;
    }
    void language() {
        QFETCH(QString, ini);
        QFETCH(QString, code);
        QFETCH(int, entry);
        Folders f;
        f.WriteIni("data", ini);
        // The data folder is the only argument and the program folder is empty text, so only the
        // urvo.ini written there can be read.
        const modGlobal::StartupSettings s = modGlobal::SettleStartup({f.root.filePath("data")}, "");
        QCOMPARE(s.m_UserLang, code);
        QCOMPARE(s.LanguageEntry, entry);
    }

    void languageWithoutIni() {
        Folders f;
        // prog holds no urvo.ini, so this covers a missing file rather than a missing key.
        const modGlobal::StartupSettings s = modGlobal::SettleStartup({}, f.root.filePath("prog"));
        QVERIFY(s.n.has_value());
        QCOMPARE(*s.n, -1);
        QCOMPARE(s.m_UserLang, QString("en"));
        QCOMPARE(s.LanguageEntry, 1);
    }

    // Expected: section and key names match in any case and with surrounding blanks. A missing
    // key, text with no leading number, or a value beyond the int range gives 0. A leading number
    // is kept, so 4x gives 4, and 2.5 rounds half to even to 2.
    void country_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("country");
        QTest::newRow("Country=1") << "[Main]\nCountry=1\n" << 1;
        QTest::newRow("other case, blanks") << "[main]\n country = 12 \n" << 12;
        QTest::newRow("missing") << "[Main]\nLN=1\n" << 0;
        QTest::newRow("not a number") << "[Main]\nCountry=abc\n" << 0;
        QTest::newRow("leading number") << "[Main]\nCountry=4x\n" << 4;
        QTest::newRow("2.5 rounds to 2") << "[Main]\nCountry=2.5\n" << 2;
        QTest::newRow("out of range") << "[Main]\nCountry=9E99\n" << 0;
        QTest::newRow("1E400") << "[Main]\nCountry=1E400\n" << 0;
    }
    void country() {
        QFETCH(QString, ini);
        QFETCH(int, country);
        Folders f;
        f.WriteIni("data", ini);
        QCOMPARE(modGlobal::SettleStartup({f.root.filePath("data")}, "").m_UserCountry, country);
    }
};

// No QApplication is created; these tests only touch files and the returned settings.
QTEST_APPLESS_MAIN(tst_modGlobal)
#include "tst_modGlobal.moc"
