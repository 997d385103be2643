/*
 * Checks that the header's help link leaves the help page as the only view and resizes the window
 * to it, and that a help document link reaches the fake opener with the canonical path of the file
 * in the language folder. The data-driven case covers documents that cannot be opened: each
 * reports exactly one prompt, with no icon, built from the shell error text for its result code.
 * The help view stays in place afterwards.
 */
#include "MainWindowFixture.h"

#include "ShellCommand.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucHelpTopic.h"
#include "ucMainShowPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

#include <QFile>

// The help page as the view, and its document links opened through the
// window's document opener (a fake here), over the demo catalogue.
class tst_frmMain_Help : public QObject {
    Q_OBJECT

    Folder program;

    // The expected prompt is the fixed prefix, the error text for the result code and a closing
    // CRLF. ShellErrorText's result is dereferenced, so every result code in the data rows must
    // have a text.
    static QString Message(int result) {
        return "frmMain.ShellCommand -> \r\n" + *ShellErrorText(result) + "\r\n";
    }

private slots:
    // Each document needs only a PDF header line. Linked.pdf sits inside doc/EN but points at
    // outside.pdf, so the link row exercises a path that leaves doc/EN only after the link is
    // resolved.
    void initTestCase() {
        WriteFile(program.File("doc/EN/UserGuide.pdf"), "%PDF-1.4\n");
        WriteFile(program.File("outside.pdf"), "%PDF-1.4\n");
        QVERIFY(QFile::link(program.File("outside.pdf"), program.File("doc/EN/Linked.pdf")));
    }
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    // The start is forced to state 9, with the help page hidden, four other panels visible and the
    // detail panel made 30000 twips tall. The click must therefore hide each of them, and the
    // height must be computed from the help page alone: its top, 1565, plus its height plus 600.
    void helpLinkShowsTheHelpPageAlone() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        f->CurrState = 9;
        f->ucHelpPage1->setVisible(false);
        for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{f->ucProductShowPanel1, f->ucCarTypeSelect1,
                                                                  f->ucFilterCarType1, f->ucAdvancedSearch1})
            w->setVisible(true);
        f->ucProductShowPanel1->Move(2130, 3000, 8000, 30000);
        f->SetHeightMain();

        QTest::mouseClick(f->ucHeader1->LinkLabelHelp()->findChild<AutoSizeLabel*>(), Qt::LeftButton, {},
                          QPoint(2, 2));
        QCOMPARE(f->CurrState, 12);
        for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{
                 f->ucMainShowPanel1, f->ucCarTypeSelect1, f->ucFilterCarType1, f->ucSearchResultsPanel1,
                 f->ucProductShowPanel1, f->ucCollectionSelect1, f->ucFilter1, f->ucAdvancedSearch1})
            QVERIFY2(!w->Visible(), qPrintable(w->objectName()));
        QVERIFY(f->ucHelpPage1->Visible());
        QCOMPARE(f->ucHelpPage1->Left(), 2230);
        QCOMPARE(f->ucHelpPage1->Top(), 1565);
        QCOMPARE(f->currHeight, 1565 + f->ucHelpPage1->Height() + 600);
        f->Unload();
    }

    // A click on topic 1's link ("doc/UserGuide.pdf" in English) reaches the
    // opener with the document of the language folder.
    void documentLinkOpensTheDocument() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucLinkLabel* link = f->ucHelpPage1->Topic(1)->findChild<ucLinkLabel*>();
        QVERIFY(link && link->isVisible());
        QCOMPARE(link->caption(), QString("open the user guide"));
        QTest::mouseClick(link->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
        // The canonical path is compared so that a temporary folder reached through a symbolic
        // link still matches.
        QCOMPARE(f.opener.opened,
                 QStringList{QFileInfo(program.File("doc/EN/UserGuide.pdf")).canonicalFilePath()});
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    // The row names give what each result code stands for. Both rows that leave doc/EN expect the
    // same code as a missing document.
    void documentsThatCannotBeOpened_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<int>("result");
        QTest::newRow("missing document") << "EN/PriceList.xls" << true << 2;
        QTest::newRow("missing language folder") << "FR/Guide.pdf" << true << 3;
        QTest::newRow("no program for it") << "EN/UserGuide.pdf" << false << 31;
        QTest::newRow("outside doc/EN by name") << "EN/../../outside.pdf" << true << 2;
        QTest::newRow("outside doc/EN through a link") << "EN/Linked.pdf" << true << 2;
    }
    void documentsThatCannotBeOpened() {
        QFETCH(QString, fileName);
        QFETCH(bool, accepts);
        QFETCH(int, result);
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.opener.accepts = accepts;
        // The test sets the help view directly and emits the page's signal, without a click. When
        // the opener refuses, it is called once; otherwise it is never reached. In both cases the
        // state and the help page are unchanged.
        f->CurrState = 12;
        emit f->ucHelpPage1->ShowPDF(fileName);
        QCOMPARE(messages.prompts, QStringList{Message(result)});
        QCOMPARE(messages.icons, QList<MsgBoxIcon>{MsgBoxIcon::None});
        QCOMPARE(f.opener.opened.size(), accepts ? 0 : 1);
        QCOMPARE(f->CurrState, 12);
        QVERIFY(f->ucHelpPage1->Visible());
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Help)
#include "tst_frmMain_Help.moc"
