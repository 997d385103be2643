/*
 * Tests ShellErrorText, ShellCommand and ShowPDF against a throwaway program folder and a
 * FakeDocumentOpener that records the paths it is asked to open and can be set to refuse them.
 * ShowPDF takes a name below the program folder's doc folder and either hands the resolved path to
 * the opener or returns an error message. ShellCommand returns a ShellError instead. Results are
 * shell result numbers: above 32 means the document was opened, and some smaller ones map to texts
 * through ShellErrorText.
 */
#include "FakeDocumentOpener.h"
#include "ShellCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The message ShowPDF is expected to return: the source, an arrow and CR LF, then the error text
// and a closing CR LF.
QString Message(const QString& text) {
    return "frmMain.ShellCommand -> \r\n" + text + "\r\n";
}

// A program folder <root>/prog with doc/EN and doc/DE, and files beside and
// outside the document folders.
struct ProgramFolder {
    QTemporaryDir root;
    QString prog;

    // The layout gives each showPDF row something to hit. It holds a folder named folder.pdf, a
    // deeper sub folder, and documents beside doc and beside prog. It also holds a link out of the
    // program folder, a link from DE into EN, a relative link within EN, and a .pdf link to a .txt
    // file.
    ProgramFolder() {
        prog = root.filePath("prog");
        QDir().mkpath(prog + "/doc/EN/folder.pdf");
        QDir().mkpath(prog + "/doc/EN/sub");
        QDir().mkpath(prog + "/doc/DE");
        Write(prog + "/doc/EN/UserGuide.pdf");
        Write(prog + "/doc/EN/PRICES.XLS");
        Write(prog + "/doc/EN/notes.txt");
        Write(prog + "/doc/EN/sub/inner.pdf");
        Write(prog + "/doc/secret.pdf");
        Write(prog + "/secret.pdf");
        Write(root.filePath("outside.pdf"));
        QFile::link(root.filePath("outside.pdf"), prog + "/doc/DE/link.pdf");
        QFile::link(prog + "/doc/EN/UserGuide.pdf", prog + "/doc/DE/guide.pdf");
        QFile::link("UserGuide.pdf", prog + "/doc/EN/guide.pdf");
        QFile::link(prog + "/doc/EN/notes.txt", prog + "/doc/EN/notes.pdf");
    }
    static void Write(const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
};

} // namespace

class tst_ShellCommand : public QObject {
    Q_OBJECT
private slots:
    void errorTexts() {
        QCOMPARE(*ShellErrorText(2), QString("The specified file was not found."));
        QCOMPARE(*ShellErrorText(3), QString("The specified path was not found."));
        QCOMPARE(*ShellErrorText(5), QString("The operating system denied access to the specified file."));
        QCOMPARE(*ShellErrorText(31),
                 QString("There is no application associated with the given file name extension. This error "
                         "will also be returned if you attempt to print a file that is not printable."));
        QCOMPARE(*ShellErrorText(32), QString("The specified dynamic-link library was not found. "));
        // Result 11's text is only checked for a fragment, with the sign U+00AE before .exe.
        QVERIFY(ShellErrorText(11)->contains(QString("non-Win32") + QChar(0x00AE) + " .exe"));
        // These results have texts whose wording is not checked here; the results of the next loop
        // have none.
        for (int result : {0, 8, 26, 27, 28, 29, 30})
            QVERIFY2(ShellErrorText(result).has_value(), qPrintable(QString::number(result)));
        for (int result : {1, 4, 6, 7, 9, 10, 12, 25, 33, 42, 100, -1})
            QVERIFY2(!ShellErrorText(result).has_value(), qPrintable(QString::number(result)));
    }

    void missingDocumentRaisesFileNotFound() {
        ProgramFolder f;
        FakeDocumentOpener opener;
        const std::optional<ShellError> error = ShellCommand(opener, f.prog, f.prog + "/doc/EN/none.pdf");
        QVERIFY(error);
        // The error number is that fixed base plus the shell result, here 2 for file not found.
        QCOMPARE(error->Number, -2147221504 + 2);
        QCOMPARE(error->Source, QString("frmMain.ShellCommand"));
        QCOMPARE(error->Description, "frmMain.ShellCommand -> \r\nThe specified file was not found.\r\n");
        QVERIFY(opener.opened.isEmpty());
    }

    void showPDF_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<int>("result");     // above 32: opened
        QTest::addColumn<QString>("opened"); // below the program folder

        QTest::newRow("document opened") << "EN/UserGuide.pdf" << true << 42 << "doc/EN/UserGuide.pdf";
        QTest::newRow("kind in capitals") << "EN/PRICES.XLS" << true << 42 << "doc/EN/PRICES.XLS";
        QTest::newRow("link within the language folder")
            << "EN/guide.pdf" << true << 42 << "doc/EN/UserGuide.pdf";
        // The link resolves into EN, outside the DE folder that was named, so it counts as missing
        // and the opener is never asked.
        QTest::newRow("link into another language folder") << "DE/guide.pdf" << true << 2 << "";
        // The opener is asked but refuses, so result 31 comes back while the path still appears
        // among the opened ones.
        QTest::newRow("opener without a program")
            << "EN/UserGuide.pdf" << false << 31 << "doc/EN/UserGuide.pdf";
        QTest::newRow("missing file") << "EN/none.pdf" << true << 2 << "";
        // A missing FR folder gives path not found (3), whereas XX and a lower-case en give file
        // not found (2).
        QTest::newRow("missing language folder") << "FR/guide.pdf" << true << 3 << "";
        QTest::newRow("not a language folder") << "XX/guide.pdf" << true << 2 << "";
        QTest::newRow("language folder in small letters") << "en/UserGuide.pdf" << true << 2 << "";
        QTest::newRow("not a document kind") << "EN/notes.txt" << true << 2 << "";
        QTest::newRow("link to another kind") << "EN/notes.pdf" << true << 2 << "";
        QTest::newRow("a folder") << "EN/folder.pdf" << true << 2 << "";
        QTest::newRow("deeper folder") << "EN/sub/inner.pdf" << true << 2 << "";
        QTest::newRow("doc folder itself") << "secret.pdf" << true << 2 << "";
        QTest::newRow("up out of doc") << "EN/../../secret.pdf" << true << 2 << "";
        QTest::newRow("up into doc") << "EN/../secret.pdf" << true << 2 << "";
        QTest::newRow("link out of the program folder") << "DE/link.pdf" << true << 2 << "";
        // A leading slash does not make the name absolute: it still opens the document below
        // doc/EN.
        QTest::newRow("absolute path") << "/EN/UserGuide.pdf" << true << 42 << "doc/EN/UserGuide.pdf";
        QTest::newRow("empty name") << "" << true << 2 << "";
    }
    void showPDF() {
        QFETCH(QString, fileName);
        QFETCH(bool, accepts);
        QFETCH(int, result);
        QFETCH(QString, opened);
        ProgramFolder f;
        FakeDocumentOpener opener;
        opener.accepts = accepts;

        const std::optional<QString> message = ShowPDF(opener, f.prog, fileName);
        if (result > 32)
            QVERIFY(!message);
        else
            QCOMPARE(message, Message(*ShellErrorText(result)));
        // An empty column means the opener must not be asked. Otherwise it receives the canonical
        // path, so links come out resolved: EN/guide.pdf opens UserGuide.pdf.
        if (opened.isEmpty())
            QVERIFY(opener.opened.isEmpty());
        else
            QCOMPARE(opener.opened, QStringList{QDir(f.prog).canonicalPath() + "/" + opened});
    }

    void unreadableDocumentIsAccessDenied() {
        if (::geteuid() == 0)
            QSKIP("every file is readable for root");
        ProgramFolder f;
        // Only the owner's write right is left, so the file cannot be read; root could still read
        // it, hence the skip.
        QFile::setPermissions(f.prog + "/doc/EN/UserGuide.pdf", QFileDevice::WriteOwner);
        FakeDocumentOpener opener;
        QCOMPARE(ShowPDF(opener, f.prog, "EN/UserGuide.pdf"), Message(*ShellErrorText(5)));
        QVERIFY(opener.opened.isEmpty());
    }

    void programFolderWithTrailingSlash() {
        ProgramFolder f;
        FakeDocumentOpener opener;
        QVERIFY(!ShowPDF(opener, f.prog + "/", "EN/UserGuide.pdf"));
        QCOMPARE(opener.opened.size(), 1);
    }
};

QTEST_APPLESS_MAIN(tst_ShellCommand)
#include "tst_ShellCommand.moc"
