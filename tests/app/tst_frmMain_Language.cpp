/*
 * Checks that every control of the main window takes its text from the strings table under the
 * right key and formed the right way. KeyTable lists each target with its key, a How rule and
 * either a child path or a reader. KeyText gives every key a text that names the key and the
 * language. initTestCase writes two catalogues: a small hand-written one for the spot checks and
 * the language switch, and one holding every key of KeyTable in English and German.
 * everyTargetShowsItsOwnKey runs the whole table in both languages and reports every mismatch at
 * once.
 */
#include "MainWindowFixture.h"

#include "DropDownList.h"
#include "PlacedWidgets.h"
#include "Scroller.h"
#include "TabControl.h"
#include "frmPicture.h"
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
#include <QSet>

#include <functional>
#include <vector>

namespace {

// The caption a named widget shows; a path names nested children
// ("ucMenuUnterFull1/LabelStatus").
QString Shown(const QWidget* root, const QString& path) {
    // Each path segment is looked up with the recursive findChild, starting from the widget found
    // for the previous segment. A segment may therefore match a deeper descendant, and the first
    // match wins. A missing widget or an unknown widget type yields a marker text instead of a
    // failure, so the mismatch report names the path.
    const QWidget* w = root;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        w = w->findChild<QWidget*>(name);
        if (!w)
            return QStringLiteral("<no %1>").arg(path);
    }
    if (const auto* l = qobject_cast<const PlacedLabel*>(w))
        return l->Caption();
    if (const auto* l = qobject_cast<const PlacedLink*>(w))
        return l->Caption();
    if (const auto* l = qobject_cast<const AutoSizeLabel*>(w))
        return l->Caption();
    if (const auto* l = qobject_cast<const WordWrapLabel*>(w))
        return l->Caption();
    if (const auto* l = qobject_cast<const ucLinkLabel*>(w))
        return l->caption();
    return QStringLiteral("<no caption on %1>").arg(path);
}

// Reads the caption of one tab of a TabControl found by object name, or a marker text if no such
// control exists.
QString Tab(const QWidget* root, const char* tabs, int index) {
    const auto* control = root->findChild<TabControl*>(QLatin1String(tabs));
    return control ? control->TabCaption(index) : QStringLiteral("<no %1>").arg(QLatin1String(tabs));
}

// How a target's text is formed from its key's.
enum class How { Text, Colon, NoColons, Status };

// Worked examples: Colon turns "Colour" into "Colour:". NoColons turns "U4-Nr.:" into "U4-Nr.".
// Status turns "St:at:" into "Stat", then appends " :" to give "Stat :". The text is taken by
// value, so remove changes only the local copy. The return after the switch covers an enum value
// outside the four cases.
QString Formed(How how, QString text) {
    switch (how) {
    case How::Text:
        return text;
    case How::Colon:
        return text + QLatin1Char(':');
    case How::NoColons:
        return text.remove(QLatin1Char(':'));
    case How::Status:
        return text.remove(QLatin1Char(':')) + QStringLiteral(" :");
    }
    return text;
}

// One target of the window's language table: the key whose text it must
// show, how it is formed, and where the user (or the step that uses a kept
// text) sees it: a caption named by its path from the window, or what a
// reader finds, where names the reader's place.
struct Target {
    QString key;
    How how;
    QString where;
    // An empty reader means the target is read as a caption by its child path. A set reader
    // replaces the path, and where then only labels the target in the failure report.
    std::function<QString(frmMain&)> read = {};

    QString Shows(frmMain& f) const { return read ? read(f) : Shown(&f, where); }
};

// A picture window opened from the level panel: its tab caption and its
// close link, which show only the two kept texts.
QString PictureWindow(frmMain& f, bool closeLink) {
    // Opens a picture window through the main window's own slot. It then takes the last frmPicture
    // child of the window, so only windows parented to the main window are found. The unique_ptr
    // deletes that window on return, so repeated reads do not leave windows open.
    f.ucMainShowPanel1_OnPicClick(QStringLiteral("none.jpg"), QStringLiteral("T"));
    const QList<frmPicture*> windows = f.findChildren<frmPicture*>();
    if (windows.isEmpty())
        return QStringLiteral("<no picture window>");
    std::unique_ptr<frmPicture> window(windows.last());
    return closeLink ? Shown(window.get(), QStringLiteral("ucMenuUnterClose1/ucLinkLabelClose"))
                     : Tab(window.get(), "SSActiveTabs1", 1);
}

// A search for part number 0 from the menu (flag true) or from a link: the
// detail's close link takes the kept close or back text, and the empty list
// shows its nothing-found text.
QString SearchNothing(frmMain& f, bool fromMenu, const QString& shown) {
    // Part number 0 is searched from the menu or from a link, depending on fromMenu. The caption
    // at the given path is read after the search has run.
    emit f.ucMenuPanel1->OnU4SearchClick(QStringLiteral("0"), fromMenu);
    return Shown(&f, shown);
}

// The level panel's tab 2 after a reset to a level.
QString LevelTab2(frmMain& f, int level) {
    // After ResetControl(level), tab 2 is expected to carry the next level's word. KeyTable reads
    // it for levels 1 to 4 as ProductGroup, PartFamily, RangeGroup and Product.
    f.ucMainShowPanel1->ResetControl(level);
    return Tab(f.ucMainShowPanel1, "SSActiveTabs1", 2);
}

// Every target of every row of the key table, in the table's order.
std::vector<Target> KeyTable() {
    using H = How;
    // Many keys appear in several rows; initTestCase collects the distinct keys into a set.
    // Readers that search, open a picture window or reset the level panel run in table order,
    // between the path reads around them.
    std::vector<Target> t = {
        {"Collection", H::Text, "menu link 2",
         [](frmMain& f) { return f.ucMenuPanel1->ucLinkLabel2->caption(); }},
        {"Collection", H::Colon, "ucCollectionSelect1/lblCollection"},
        {"Collection", H::Colon, "ucMainShowPanel1/lblProductSection"}, // the panel adds the colon
        {"CarType", H::Text, "menu link 3",
         [](frmMain& f) { return f.ucMenuPanel1->ucLinkLabel3->caption(); }},
        {"CarType", H::Colon, "ucCarTypeSelect1/lblCarType"},
        {"CarType", H::Text, "ucAdvancedSearch1/lblCarType"},
        {"CarType", H::Colon, "ucFilter1/lblCarType"},
        {"CarType", H::Colon, "ucProductShowPanel1/lblCarType"},
        {"CarType", H::Text, "ucMainShowPanel1/ucShowMatrix1/ucLinkLabelCarType"},
        {"CarType", H::Colon, "ucMainShowPanel1/lblCarType"},
        {"CarType", H::Text, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelCarType"},
        {"U4-Number", H::Text, "menu number label",
         [](frmMain& f) { return f.ucMenuPanel1->Label1->Caption(); }},
        {"Powersearch", H::Text, "menu link 4",
         [](frmMain& f) { return f.ucMenuPanel1->ucLinkLabel4->caption(); }},
        {"Powersearch", H::Text, "ucAdvancedSearch1/lblAdvSearch"},
        {"Beenden", H::Text, "menu link 5",
         [](frmMain& f) { return f.ucMenuPanel1->ucLinkLabel5->caption(); }},
        {"ProductGroup", H::Colon, "ucCollectionSelect1/lblProductGroup"},
        {"ProductGroup", H::Colon, "ucCarTypeSelect1/lblProductGroup"},
        {"ProductGroup", H::Colon, "ucMainShowPanel1/lblProductGroup"},
        {"PartFamily", H::Colon, "ucCollectionSelect1/lblPartFamily"},
        {"PartFamily", H::Colon, "ucCarTypeSelect1/lblPartFamily"},
        {"PartFamily", H::Colon, "ucProductShowPanel1/lblPartFamily"},
        {"PartFamily", H::Colon, "ucMainShowPanel1/lblPartFamily"},
        {"RangeGroup", H::Colon, "ucCollectionSelect1/lblRangeGroup"},
        {"RangeGroup", H::Colon, "ucCarTypeSelect1/lblRangeGroup"},
        {"RangeGroup", H::Colon, "ucProductShowPanel1/lblRangeGroup"},
        {"RangeGroup", H::Colon, "ucMainShowPanel1/lblRangeGroup"},
        {"Product", H::Colon, "ucCollectionSelect1/lblProduct"},
        {"Product", H::Colon, "ucCarTypeSelect1/lblProduct"},
        {"Product", H::Text, "detail tab 1",
         [](frmMain& f) { return Tab(f.ucProductShowPanel1, "SSActiveTabs1", 1); }},
        {"SearchString", H::Text, "ucAdvancedSearch1/lblSearchWord"},
        {"Color", H::Text, "ucAdvancedSearch1/lblColor"},
        {"Color", H::Colon, "ucFilter1/lblColor"},
        {"Color", H::Colon, "ucFilterCarType1/lblColor"},
        {"Color", H::Colon, "ucProductShowPanel1/lblColor"},
        {"Color", H::Text, "ucMainShowPanel1/ucShowMatrix1/ucLinkLabelColor"},
        {"Color", H::Text, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelColor"},
        {"Size", H::Text, "ucAdvancedSearch1/lblSize"},
        {"Size", H::Colon, "ucFilter1/lblSize"},
        {"Size", H::Colon, "ucFilterCarType1/lblSize"},
        {"Size", H::Colon, "ucProductShowPanel1/lblSize"},
        {"Size", H::Text, "ucMainShowPanel1/ucShowMatrix1/ucLinkLabelSize"},
        {"Size", H::Text, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelSize"},
        {"Suchen", H::Text, "ucAdvancedSearch1/lblSearch"},
        {"Suchen", H::Text, "ucFilter1/lblSearch"},
        {"Suchen", H::Text, "ucFilterCarType1/lblSearch"},
        {"Filter", H::Text, "ucFilter1/lblFilter"},
        {"Filter", H::Text, "ucFilterCarType1/lblFilter"},
        {"Steering", H::Colon, "ucFilter1/lblSteering"},
        {"Steering", H::Colon, "ucFilterCarType1/lblSteering"},
        {"Steering", H::Colon, "ucProductShowPanel1/lblSteering"},
        {"Steering", H::Text, "ucMainShowPanel1/ucShowMatrix1/ucLinkLabelSteering"},
        {"Steering", H::Text, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelSteering"},
        {"U4-Nr.:", H::Text, "ucProductShowPanel1/lblU4Number"},
        {"ProductVersion", H::Colon, "ucProductShowPanel1/lblProductVersion"},
        {"ProductType:", H::Text, "ucProductShowPanel1/lblClassification"},
        {"Price:", H::Text, "ucProductShowPanel1/lblPrice"},
        {"PriceGroup:", H::Text, "ucProductShowPanel1/lblPriceGroup"},
        {"Producer:", H::Text, "ucProductShowPanel1/lblProducer"},
        {"Producer:", H::Text, "ucMainShowPanel1/lblProducer"},
        {"ProduceCountry:", H::Text, "ucProductShowPanel1/lblProduceCountry"},
        {"Remarks", H::Text, "ucProductShowPanel1/lblRemarks"},
        {"Picture", H::Text, "ucProductShowPanel1/lblPicture"},
        {"Picture", H::Text, "ucMainShowPanel1/lblPicture"},
        {"Description", H::Text, "ucProductShowPanel1/lblDescription"},
        {"Description", H::Text, "ucMainShowPanel1/lblDescription"},
        {"Description", H::Text, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelDescription"},
        {"Close", H::Text, "ucProductShowPanel1/ucLinkLabelClose"},
        {"Close", H::Text, "ucMainShowPanel1/ucMenuUnterClose1/ucLinkLabelClose"},
        {"Close", H::Text, "ucSearchResultsPanel1/ucMenuUnterFull1/ucLinkLabelClose"},
        {"Close", H::Text, "strClose: picture window's close link",
         [](frmMain& f) { return PictureWindow(f, true); }},
        {"Print", H::Text, "ucProductShowPanel1/ucLinkLabelPrint"},
        {"Back", H::Text, "ucMainShowPanel1/ucMenuUnterFull1/ucLinkLabelBack"},
        {"Back", H::Text, "ucSearchResultsPanel1/ucMenuUnterFull1/ucLinkLabelBack"},
        {"Back", H::Text, "strBack: detail's close link after a link",
         [](frmMain& f) {
             // A search started from a link (flag false) must leave the Back text on the detail
             // panel's close link.
             return SearchNothing(f, false, QStringLiteral("ucProductShowPanel1/ucLinkLabelClose"));
         }},
        {"Weiter", H::Text, "ucMainShowPanel1/ucMenuUnterFull1/ucLinkLabelNext"},
        {"Weiter", H::Text, "ucSearchResultsPanel1/ucMenuUnterFull1/ucLinkLabelNext"},
        {"ProductGroup", H::Text, "level 1 tab 2", [](frmMain& f) { return LevelTab2(f, 1); }},
        {"PartFamily", H::Text, "level 2 tab 2", [](frmMain& f) { return LevelTab2(f, 2); }},
        {"RangeGroup", H::Text, "level 3 tab 2", [](frmMain& f) { return LevelTab2(f, 3); }},
        {"Product", H::Text, "level 4 tab 2", [](frmMain& f) { return LevelTab2(f, 4); }},
        {"Status:", H::Status, "ucMainShowPanel1/ucMenuUnterFull1/LabelStatus"},
        {"Status:", H::Status, "ucSearchResultsPanel1/ucMenuUnterFull1/LabelStatus"},
        {"U4-Nr. Count:", H::Text, "ucMainShowPanel1/lblU4Number"},
        {"U4-Number", H::NoColons, "ucMainShowPanel1/ucShowMatrix1/ucLinkLabelU4"},
        {"U4-Number", H::NoColons, "ucSearchResultsPanel1/ucShowMatrix1/ucLinkLabelU4"},
        {"Product not found", H::Text, "the empty result list",
         [](frmMain& f) {
             // A search started from the menu (flag true) that finds nothing must show the
             // nothing-found text in the result list.
             return SearchNothing(f, true,
                                  QStringLiteral("ucSearchResultsPanel1/ucShowMatrix1/lblNothingFound"));
         }},
        {"SearchResult", H::Text, "results tab 1",
         [](frmMain& f) { return Tab(f.ucSearchResultsPanel1, "SSActiveTabs2", 1); }},
        {"Hilfe", H::Text, "header help link",
         [](frmMain& f) { return f.ucHeader1->LinkLabelHelp()->caption(); }},
        {"Hilfe", H::Text, "ucHelpPage1/lblHelp"},
    };
    // Each help topic gets a title row and a text row. The key number is padded to two digits, the
    // child name is not: topic 7 gives "HelpTitle07" under "ucHelpTopic7".
    for (int n = 1; n <= ucHelpPage::TopicCount; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString topic = QStringLiteral("ucHelpPage1/ucHelpTopic%1/").arg(n);
        t.push_back({"HelpTitle" + nn, H::Text, topic + "lblTitle"});
        t.push_back({"HelpText" + nn, H::Text, topic + "lblText"});
    }
    // These texts are kept in the window's fields, not in a caption, so the fields are read
    // directly.
    t.push_back({"Seite", H::Text, "strBlatt", [](frmMain& f) { return f.strBlatt; }});
    t.push_back({"ab", H::Text, "strAB", [](frmMain& f) { return f.strAB; }});
    t.push_back({"bis", H::Text, "strBIS", [](frmMain& f) { return f.strBIS; }});
    t.push_back({"Detailansicht", H::Text, "strDetailView: picture window's tab",
                 [](frmMain& f) { return PictureWindow(f, false); }});
    return t;
}

// Each key's text in a language: the key, the language and a colon, so that
// every target shows whose text it got and how it was formed.
QString KeyText(const QString& key, const QString& lang) {
    // Example: "CarType" in English gives "CarType/en:". With the Colon rule this becomes
    // "CarType/en::", and the Status rule turns "Status:/de:" into "Status/de :". The form differs
    // from "en:CarType", the text a key without a row gets, so a target that falls back never
    // matches.
    return key + QLatin1Char('/') + lang + QLatin1Char(':');
}

} // namespace

// The texts of the window's controls, from a small strings table: how each
// target's text is formed from its key's, and the language switch.
class tst_frmMain_Language : public QObject {
    Q_OBJECT

    Folder data;
    Folder program;
    // Filled in initTestCase from the distinct keys of KeyTable, with two rows per key.
    Folder everyKey; // every key's text in English and German

private slots:
    void initTestCase() {
        // Chosen rows for the spot checks: "_" stands for the empty text, and "St:at:" exercises
        // the colon removal of the Status rule. Most keys have no row at all, so they show the
        // fallback text. HelpTitle01, Collection, Hilfe and ab have German rows for the language
        // switch.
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

        // The set writes each key once, however many targets share it. Each row gets the key, the
        // language and KeyText's text, all in one INSERT statement.
        QStringList rows;
        QSet<QString> keys;
        for (const Target& target : KeyTable())
            keys.insert(target.key);
        for (const QString& key : keys)
            for (const QString& lang : {QStringLiteral("en"), QStringLiteral("de")})
                rows << QStringLiteral("('%1', '%2', '%3')").arg(key, lang, KeyText(key, lang));
        everyKey.WriteCatalogue("INSERT INTO tblUrvoStrings VALUES " + rows.join(", ") + ";");
    }

    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    void targetsReceiveTheirTexts() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        QVERIFY(f->IsLoaded());

        // "_" is the empty text; the colon rule adds to it.
        QCOMPARE(f->ucMenuPanel1->ucLinkLabel2->caption(), QString());
        // The empty text from "_" still receives the colon that the Colon rule adds.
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
        // Topic 25 has no row, so its title shows the fallback made of language, colon and key.
        QVERIFY(Captions(f->ucHelpPage1).contains("en:HelpTitle25"));
        // Kept in fields.
        QCOMPARE(f->strAB, QString("from"));
        QCOMPARE(f->strBIS, QString("en:bis"));
        QCOMPARE(f->strBlatt, QString("en:Seite"));
        f->Unload();
    }

    // Every row of the window's key table reaches its own targets: a row
    // pointed at another key or setter, or a target left out, shows another
    // key's text or the caption it was made with.
    void everyTargetShowsItsOwnKey() {
        MessageSpy messages;
        LoadedMain f(everyKey.Path(), program.Path());
        QVERIFY(f->IsLoaded());
        const std::vector<Target> table = KeyTable();
        for (const QString& lang : {QStringLiteral("en"), QStringLiteral("de")}) {
            // The language is switched only when it differs from the one in force, so English is
            // checked as loaded and German after one switch.
            if (lang != f->m_UserLang)
                emit f->ucMenuPanel1->ChangeLanguage(lang);
            // Every mismatch of the language is collected before a single QVERIFY2. A failure
            // therefore lists each wrong target with its place, key, shown text and expected text.
            QStringList wrong;
            for (const Target& target : table) {
                const QString expected = Formed(target.how, KeyText(target.key, lang));
                const QString shown = target.Shows(*f.frm);
                if (shown != expected)
                    wrong << QStringLiteral("%1 (%2): \"%3\", not \"%4\"")
                                 .arg(target.where, target.key, shown, expected);
            }
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(lang + QStringLiteral(":\n  ") + wrong.join(QStringLiteral("\n  "))));
        }
        // No step of the table, including the searches and picture windows, may raise a message
        // box.
        QCOMPARE(messages.prompts, QStringList());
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
        // Key_Up moves the list from item 1 to the item before it, which the next check expects to
        // be German.
        QTest::keyClick(f->ucMenuPanel1->ddlLanguage->Combo(), Qt::Key_Up);
        QCOMPARE(f->m_UserLang, QString("de"));
        QCOMPARE(f->ucMenuPanel1->ucLinkLabel2->caption(), QString("Produktbereich"));
        QCOMPARE(LabelCaption(f->ucCollectionSelect1, "lblCollection"), QString("Produktbereich:"));
        QCOMPARE(f->ucHeader1->LinkLabelHelp()->caption(), QString("Hilfe"));
        QVERIFY(Captions(f->ucHelpPage1).contains("Erstes Thema"));
        QCOMPARE(f->strAB, QString("ab"));
        // German has no "bis" row, so the fallback now carries "de".
        QCOMPARE(f->strBIS, QString("de:bis"));

        // After the switch the window is in state 12, the help view.
        QCOMPARE(f->CurrState, 12);
        QList<TwipsWidget*> shown;
        // Only direct children of frameMain are counted, in child order. QCOMPARE on the lists
        // checks that order too, so only the help page, menu, right border and header may remain
        // visible.
        for (TwipsWidget* w : f->frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
            if (w->Visible())
                shown << w;
        QCOMPARE(shown,
                 (QList<TwipsWidget*>{f->ucHelpPage1, f->ucMenuPanel1, f->ucRightBorder1, f->ucHeader1}));
        // The window reflowed to the (long) help page.
        const int bottom = f->ucHelpPage1->Top() + f->ucHelpPage1->Height() + 600;
        // The help page's bottom, its top plus its height plus 600, lies beyond the scroller's
        // height plus 360. This shows that currHeight followed the long page rather than the
        // visible area.
        QVERIFY(bottom > f->Scroller1->Height() + 360);
        QCOMPARE(f->currHeight, bottom);
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Language)
#include "tst_frmMain_Language.moc"
