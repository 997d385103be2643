#include "MainWindowFixture.h"

#include "DropDownList.h"
#include "Scroller.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucRightBorder.h"
#include "ucSearchResultsPanel.h"
#include <QComboBox>

// The texts of the window's controls, from a small strings table: how each
// target's text is formed from its key's, and the language switch.
class tst_frmMain_Language : public QObject {
    Q_OBJECT

    Folder data;
    Folder program;

private slots:
    void initTestCase() {
        data.WriteCatalogue(QStringLiteral(R"(
            INSERT INTO tblUrvoStrings VALUES
              ('Collection', 'en', '_'),
              ('Collection', 'de', 'Produktbereich'),
              ('Status:', 'en', 'St:at:'),
              ('U4-Number', 'en', 'U4-Nr.:'),
              ('Color', 'en', 'Colour'),
              ('Hilfe', 'en', 'Help'),
              ('Hilfe', 'de', 'Hilfe'),
              ('HelpTitle01', 'en', 'First topic'),
              ('HelpText01', 'en', 'Some words.'),
              ('HelpTitle01', 'de', 'Erstes Thema'),
              ('ab', 'en', 'from'),
              ('ab', 'de', 'ab');
        )"));
    }

    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    void targetsReceiveTheirTexts() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        QVERIFY(f->IsLoaded());

        // "_" is the empty text; the colon rule adds to it.
        QCOMPARE(f->ucMenuPanel1->ucLinkLabel2->caption(), QString());
        QCOMPARE(LabelCaption(f->ucCollectionSelect1, "lblCollection"), QString(":"));
        // A key without a text: the language, ":" and the key, colon rule on top.
        QCOMPARE(f->ucMenuPanel1->ucLinkLabel3->caption(), QString("en:CarType"));
        QCOMPARE(LabelCaption(f->ucCarTypeSelect1, "lblCarType"), QString("en:CarType:"));
        QCOMPARE(LabelCaption(f->ucFilter1, "lblCarType"), QString("en:CarType:"));
        QCOMPARE(LabelCaption(f->ucAdvancedSearch1, "lblCarType"), QString("en:CarType"));
        QCOMPARE(LabelCaption(f->ucFilter1, "lblColor"), QString("Colour:"));
        QCOMPARE(LabelCaption(f->ucFilterCarType1, "lblColor"), QString("Colour:"));
        QCOMPARE(LabelCaption(f->ucAdvancedSearch1, "lblColor"), QString("Colour"));
        // "Status:": colons removed, " :" appended, in both panels.
        QVERIFY(Captions(f->ucMainShowPanel1).contains("Stat :"));
        QVERIFY(Captions(f->ucSearchResultsPanel1).contains("Stat :"));
        // "U4-Number" twice: as stored for the menu, without colons for the lists.
        QCOMPARE(f->ucMenuPanel1->Label1->Caption(), QString("U4-Nr.:"));
        QVERIFY(Captions(f->ucSearchResultsPanel1).contains("U4-Nr."));
        QVERIFY(!Captions(f->ucSearchResultsPanel1).contains("U4-Nr.:"));
        // The help word and the help topics.
        QCOMPARE(f->ucHeader1->LinkLabelHelp()->caption(), QString("Help"));
        QVERIFY(Captions(f->ucHelpPage1).contains("Help"));
        QVERIFY(Captions(f->ucHelpPage1).contains("First topic"));
        QVERIFY(Captions(f->ucHelpPage1).contains("en:HelpTitle25"));
        // Kept in fields.
        QCOMPARE(f->strAB, QString("from"));
        QCOMPARE(f->strBIS, QString("en:bis"));
        QCOMPARE(f->strBlatt, QString("en:Seite"));
        f->Unload();
    }

    void languageSwitchRedrawsAndShowsHelp() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        // A road is shown.
        f->CurrState = 1;
        f->ucHelpPage1->setVisible(false);
        for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{
                 f->ucCollectionSelect1, f->ucFilter1, f->ucMainShowPanel1, f->ucProductShowPanel1,
                 f->ucSearchResultsPanel1, f->ucAdvancedSearch1, f->ucCarTypeSelect1, f->ucFilterCarType1})
            w->setVisible(true);

        // The list stands on the language in force, as the splash leaves it;
        // then German, through the list.
        f->ucMenuPanel1->SetComboLanguage(1);
        QCOMPARE(f->CurrState, 1);
        QTest::keyClick(f->ucMenuPanel1->ddlLanguage->Combo(), Qt::Key_Up);
        QCOMPARE(f->m_UserLang, QString("de"));
        QCOMPARE(f->ucMenuPanel1->ucLinkLabel2->caption(), QString("Produktbereich"));
        QCOMPARE(LabelCaption(f->ucCollectionSelect1, "lblCollection"), QString("Produktbereich:"));
        QCOMPARE(f->ucHeader1->LinkLabelHelp()->caption(), QString("Hilfe"));
        QVERIFY(Captions(f->ucHelpPage1).contains("Erstes Thema"));
        QCOMPARE(f->strAB, QString("ab"));
        QCOMPARE(f->strBIS, QString("de:bis"));

        QCOMPARE(f->CurrState, 12);
        QList<TwipsWidget*> shown;
        for (TwipsWidget* w : f->frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
            if (w->Visible())
                shown << w;
        QCOMPARE(shown,
                 (QList<TwipsWidget*>{f->ucHelpPage1, f->ucMenuPanel1, f->ucRightBorder1, f->ucHeader1}));
        // The window reflowed to the (long) help page.
        const int bottom = f->ucHelpPage1->Top() + f->ucHelpPage1->Height() + 600;
        QVERIFY(bottom > f->Scroller1->Height() + 360);
        QCOMPARE(f->currHeight, bottom);
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Language)
#include "tst_frmMain_Language.moc"
