/*
 * Drives the main window through its search paths and checks which panels end up shown, where they
 * sit in twips, what CurrState becomes and which rows the result list holds. Each test loads a
 * LoadedMain over a catalogue folder, either the demo data or a freshly written filter catalogue.
 * It acts through the MainWindowUser helpers: typing a part number, clicking links and pictures,
 * picking list entries. It then compares ShownContent, panel geometry and rows, and ends with
 * Unload. cleanup runs after every test and data row, so each one must leave the data layer
 * disconnected and the pointer at default.
 */
#include "../data/DamagedCatalogue.h"
#include "FilterCatalogue.h"
#include "MainWindowUser.h"

#include "DropDownList.h"
#include "ScreenPointer.h"
#include "Scroller.h"
#include "cCarType.h"
#include "cColor.h"
#include "cSize.h"
#include "fnJETDataLayer.h"
#include "frmMain_Lists.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"
#include "ucShowMatrix.h"

#include <QLineEdit>

using namespace MainWindowUser;

// The part-number search and the advanced search in the main window over
// the demo catalogue: what a typed number or a link opens, the empty result
// list, the advanced search's lists and the word search's paged results.
class tst_frmMain_Search : public QObject {
    Q_OBJECT

    Folder program;

    // Shorthand for the results panel, which almost every check reads; it reaches the panel
    // through the loaded window's operator->.
    static ucSearchResultsPanel* Results(const LoadedMain& f) { return f->ucSearchResultsPanel1; }

private slots:
    // Fails the row if the window was left connected or left a busy pointer, which catches a
    // skipped Unload or a handler that did not restore the cursor.
    void cleanup() {
        QVERIFY(!fnJETDataLayer::bConnected());
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    }

    // What the menu's box reports: a part number that exists opens alone in
    // the detail panel, any other number gives the empty list, a number out
    // of the Long range leaves only the menu. CurrState stays at the menu's 4.
    void partNumberSearch_data() {
        // typed is the text entered in the menu's box; shown names the one panel expected visible,
        // empty for none; U4Number is what the detail panel must report, checked only when the
        // detail panel is shown.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("U4Number");
        QTest::newRow("prefix and number") << "U41012101"
                                           << "ucProductShowPanel1"
                                           << "U41012101";
        QTest::newRow("number alone") << "1012101"
                                      << "ucProductShowPanel1"
                                      << "U41012101";
        // Blanks inside the digits are dropped, so "10121 01" opens the same part as "1012101".
        QTest::newRow("blanks between digits") << "10121 01"
                                               << "ucProductShowPanel1"
                                               << "U41012101";
        // 1012101.5 lies exactly halfway; rounding half to even gives 1012102, so the detail opens
        // U41012102 and not the part of the digits as typed.
        QTest::newRow("rounded half to even") << "1012101.5"
                                              << "ucProductShowPanel1"
                                              << "U41012102";
        // The text is read as hexadecimal: 0xF7185 = 15·65536 + 7·4096 + 1·256 + 8·16 + 5 =
        // 1012101, so the row opens U41012101.
        QTest::newRow("hex") << "&HF7185"
                             << "ucProductShowPanel1"
                             << "U41012101";
        // Only the upper-case prefix is taken off; with "u4" the text finds nothing and the empty
        // list shows.
        QTest::newRow("lower-case prefix") << "u41012101"
                                           << "ucSearchResultsPanel1"
                                           << "";
        // Unlike blanks between digits, a blank in front of the prefix ends in the empty list.
        QTest::newRow("blank before the prefix") << " U4101210"
                                                 << "ucSearchResultsPanel1"
                                                 << "";
        QTest::newRow("prefix alone") << "U4"
                                      << "ucSearchResultsPanel1"
                                      << "";
        QTest::newRow("empty box") << ""
                                   << "ucSearchResultsPanel1"
                                   << "";
        // Zero and negative numbers find nothing, even though -1012101 has the digits of an
        // existing part.
        QTest::newRow("zero") << "0"
                              << "ucSearchResultsPanel1"
                              << "";
        QTest::newRow("negative") << "-1012101"
                                  << "ucSearchResultsPanel1"
                                  << "";
        QTest::newRow("no such part number") << "U4123"
                                             << "ucSearchResultsPanel1"
                                             << "";
        QTest::newRow("letters") << "roof"
                                 << "ucSearchResultsPanel1"
                                 << "";
        // These values are out of the Long range, so shown is empty: after the search no content
        // panel stays visible, not even the empty list.
        QTest::newRow("9E99") << "9E99"
                              << ""
                              << "";
        QTest::newRow("1E400") << "1E400"
                               << ""
                               << "";
    }
    void partNumberSearch() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, U4Number);
        // Each row loads its own window over the demo catalogue, so rows share only the program
        // folder.
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        // Start from a browsing view with a level and filter shown.
        f->CurrState = 7;
        for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{
                 f->ucAdvancedSearch1, f->ucSearchResultsPanel1, f->ucMainShowPanel1})
            w->LetVisible(true);

        TypePartNumber(*f.frm, typed);
        QCOMPARE(f->CurrState, 4);
        // An empty shown column means no panel at all, not a list holding an empty name.
        QCOMPARE(ShownContent(*f.frm), shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
        if (shown == "ucProductShowPanel1") {
            QCOMPARE(f->ucProductShowPanel1->GetU4Number(), U4Number);
            QCOMPARE(Child<PlacedLink>(f->ucProductShowPanel1, "ucLinkLabelClose")->Caption(),
                     QString("Close"));
            // Alone under the header, as wide as the room to the right border.
            QCOMPARE(f->ucProductShowPanel1->Left(), 2130);
            QCOMPARE(f->ucProductShowPanel1->Top(), 1335 + 330);
            // 10889 - 320 - 2130 = 8439 twips: the room from the panel's left edge to the right
            // border.
            QCOMPARE(f->ucProductShowPanel1->Width(), 10889 - 320 - 2130);
        } else if (shown == "ucSearchResultsPanel1") {
            QCOMPARE(Child<PlacedLabel>(Results(f), "lblNothingFound")->Caption(),
                     QString("No product found."));
            QVERIFY(!Child<ucShowMatrix>(Results(f), "ucShowMatrix1")->CarTypeMode());
            QCOMPARE(PageStatus(Results(f)), QString("(0)"));
            // The empty list sits 100 further right and at 1535, so its width is 10889 - 2230 -
            // 320 = 8339.
            QCOMPARE(Results(f)->Left(), 2130 + 100);
            QCOMPARE(Results(f)->Top(), 1335 + 200);
            QCOMPARE(Results(f)->Width(), 10889 - 2230 - 320);
            // currHeight is the larger of the scroller's height plus lBorder and the list's bottom
            // plus 600, so a short list never shrinks the scroll height below the visible area.
            QCOMPARE(f->currHeight, std::max(f->Scroller1->Height() + f->lBorder,
                                             Results(f)->Top() + Results(f)->Height() + 600));
        }
        // Unload has to run here, because cleanup checks that the data layer is disconnected.
        f->Unload();
    }

    // A number not found, then its empty list closed: only the menu remains.
    void emptyListClosedLeavesTheMenu() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        TypePartNumber(*f.frm, "U4123");
        ClickLink(Results(f), "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), QStringList());
        QCOMPARE(f->CurrState, 4);
        // With nothing shown, currHeight falls back to the scroller's height plus the border.
        QCOMPARE(f->currHeight, f->Scroller1->Height() + f->lBorder);
        f->Unload();
    }

    // A catalogue damaged where the connection does not read it: the session
    // starts as usual; the first search that meets the damage shows its empty
    // list and, once that handler has ended, the connection message with the
    // engine's reason. Later searches find nothing and say nothing more;
    // nothing is written.
    void damagedCatalogueIsToldOnce() {
        Folder data;
        // The filter catalogue is written first; then only the pages of the part-number table and
        // its index are damaged, so loading succeeds and just the queries that touch them fail.
        data.WriteCatalogue(FilterCatalogueSql());
        const QString file = data.File("urvo.dat");
        DamagePages(file, {"tblUrvoU4Numbers", "ixU4Numbers_Number"});
        // Reads the whole file, or an empty array if it cannot be opened; the copy taken before
        // the session is compared with the one taken after Unload.
        auto bytes = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        QVERIFY(f->IsLoaded());
        // Processing events once after loading gives any deferred message its chance to appear;
        // none may.
        QCoreApplication::processEvents();
        QCOMPARE(messages.prompts, QStringList());

        TypePartNumber(*f.frm, "5001");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucSearchResultsPanel1"});
        QCOMPARE(Child<PlacedLabel>(Results(f), "lblNothingFound")->Caption(), QString("No product found."));
        // Right after the search the prompt list is still empty: the message only arrives through
        // the event loop, after the search handler has returned.
        QCOMPARE(messages.prompts, QStringList());
        QCoreApplication::processEvents();
        const QStringList told{"Error during connecting to database: database disk image is malformed"};
        QCOMPARE(messages.prompts, told);
        // Exactly one box with the critical icon.
        QCOMPARE(messages.icons, QList<MsgBoxIcon>{MsgBoxIcon::Critical});

        // This link opens the advanced search, whose word search also reaches the damaged part and
        // reports 0 hits.
        Click(f->ucMenuPanel1->ucLinkLabel4);
        auto* words = Child<QLineEdit>(f->ucAdvancedSearch1, "txtSearch");
        words->setText("carrier");
        QTest::keyClick(words, Qt::Key_Return);
        QCOMPARE(PageStatus(Results(f)), QString("(0)"));
        TypePartNumber(*f.frm, "5002");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucSearchResultsPanel1"});
        QCoreApplication::processEvents();
        // Neither the word search nor the second part-number search adds a prompt; the failure is
        // told once per session.
        QCOMPARE(messages.prompts, told);
        f->Unload();
        // Unload included, the session left every byte of the catalogue file as it was.
        QCOMPARE(bytes(), before);
    }

    // The advanced search opened: its three lists in the order of their
    // queries under the placeholder, each standing on it; the word typed
    // before stays.
    void advancedSearchLists() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        auto* words = Child<QLineEdit>(f->ucAdvancedSearch1, "txtSearch");
        // The text is set before the panel opens, to show that opening it does not clear the box.
        words->setText("carrier");
        Click(f->ucMenuPanel1->ucLinkLabel4);
        QCOMPARE(f->CurrState, 5);
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucAdvancedSearch1"});
        QCOMPARE(f->ucAdvancedSearch1->Left(), 2130 + 100);
        QCOMPARE(f->ucAdvancedSearch1->Top(), 1335 + 280);
        QCOMPARE(words->text(), QString("carrier"));

        // Flattens a list into "caption=item data" strings, so one comparison checks both the
        // texts and their IDs, in order.
        auto entries = [&](const char* name) {
            const auto* list = Child<DropDownList>(f->ucAdvancedSearch1, name);
            QStringList texts;
            for (int i = 0; i < list->ListCount(); ++i)
                texts << list->List(i) + "=" + QString::number(list->ItemData(i));
            return texts;
        };
        // The expected lists come from the same data-layer queries, in their order, each headed by
        // the placeholder with data 0.
        const QString placeholder = MainWindowLists::SelectPlaceholder() + "=0";
        QStringList carTypes{placeholder}, colors{placeholder}, sizes{placeholder};
        for (const auto& c : MainWindowLists::OrEmpty(fnJETDataLayer::GetCarTypes()))
            carTypes << MainWindowLists::CarTypeLabel(*c, "from", "until") + "=" + QString::number(c->ID);
        for (const auto& c : MainWindowLists::OrEmpty(fnJETDataLayer::GetColors()))
            colors << c->Description + "=" + QString::number(c->ID);
        for (const auto& s : MainWindowLists::OrEmpty(fnJETDataLayer::GetSizes()))
            sizes << s->Description + "=" + QString::number(s->ID);
        // Ensures the car-type comparison is not passed by two lists holding only the placeholder.
        QVERIFY(carTypes.size() > 20);
        QCOMPARE(entries("ddlCarType"), carTypes);
        QCOMPARE(entries("ddlColor"), colors);
        QCOMPARE(entries("ddlSize"), sizes);
        for (const char* name : {"ddlCarType", "ddlColor", "ddlSize"})
            QCOMPARE(Child<DropDownList>(f->ucAdvancedSearch1, name)->ListIndex(), 0);
        f->Unload();
    }

    // A word search lists its part numbers without a car-type column, ten
    // to a page; Next pages on. A link opens the detail with "Back", and
    // closing it shows the list again; closing the list leaves the advanced
    // search and CurrState 7.
    void wordSearchPagesAndLinks() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        Click(f->ucMenuPanel1->ucLinkLabel4);
        auto* words = Child<QLineEdit>(f->ucAdvancedSearch1, "txtSearch");
        words->setText("basket");
        // Return in the box runs the word search.
        QTest::keyClick(words, Qt::Key_Return);
        QCOMPARE(f->CurrState, 7);
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucAdvancedSearch1", "ucSearchResultsPanel1"}));
        // The results sit directly under the advanced search.
        QCOMPARE(Results(f)->Top(), f->ucAdvancedSearch1->Top() + f->ucAdvancedSearch1->Height());
        QCOMPARE(Results(f)->Left(), 2230);
        // "basket" gives exactly two rows, and their car-type and colour cells are empty.
        QCOMPARE(ShownRows(Results(f)),
                 (QList<QStringList>{{"U41012101", "Roof basket", "", "", "110 x 90 cm", "L + R"},
                                     {"U41012102", "Roof basket", "", "", "130 x 100 cm", "L + R"}}));
        QVERIFY(!Child<ucShowMatrix>(Results(f), "ucShowMatrix1")->CarTypeMode());

        words->setText("carrier");
        QTest::keyClick(words, Qt::Key_Return);
        // "carrier" has 83 hits; the first page shows hits 1 to 10.
        QCOMPARE(PageStatus(Results(f)), QString("1-10 (83)"));
        const QString firstOfPage1 = ShownRows(Results(f)).first().first();
        ClickLink(Results(f), "ucLinkLabelNext");
        QCOMPARE(PageStatus(Results(f)), QString("11-20 (83)"));
        QCOMPARE(ShownRows(Results(f)).size(), 10);
        // Page 2 begins with a number that sorts after page 1's first.
        QVERIFY(ShownRows(Results(f)).first().first() > firstOfPage1);
        // Paging also sets the scroller to 1000.
        QCOMPARE(f->Scroller1->ScrollValue(), 1000);

        // Link names count rows from 0, so ucLinkLabelU4Number2 belongs to the third row, at(2).
        const QString number = ShownRows(Results(f)).at(2).first();
        ClickLink(Results(f), "ucLinkLabelU4Number2");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        QCOMPARE(f->ucProductShowPanel1->GetU4Number(), number);
        // Opened from a list, the detail's close link reads "Back"; opened from the menu's box it
        // reads "Close".
        QCOMPARE(Child<PlacedLink>(f->ucProductShowPanel1, "ucLinkLabelClose")->Caption(), QString("Back"));
        QCOMPARE(f->CurrState, 7);

        ClickLink(f->ucProductShowPanel1, "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucAdvancedSearch1", "ucSearchResultsPanel1"}));
        // Back from the detail, the list keeps the page it was on.
        QCOMPARE(PageStatus(Results(f)), QString("11-20 (83)"));

        ClickLink(Results(f), "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucAdvancedSearch1"});
        QCOMPARE(f->CurrState, 7);
        // With the results closed, currHeight falls back to the scroller's height plus the border.
        QCOMPARE(f->currHeight, f->Scroller1->Height() + f->lBorder);
        f->Unload();
    }

    // The filter search of the product-section road: one row per part number
    // and car type that passes the car-type test, labelled with the car
    // type's notes; no part number switches the car-type column off, part
    // numbers without rows keep it on.
    void productSectionFilter_data() {
        QTest::addColumn<QString>("rangeGroup");
        QTest::addColumn<qint32>("carType");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<bool>("carTypeColumn");
        // The car type's label with its notes, shared by several rows below.
        const QString alpha = "Alpha from 03/2019";
        // With neither car type nor colour chosen, every car type of every matching part number
        // gives its own row, so U45001 appears three times.
        QTest::newRow("every car type of every part number")
            << "Base carrier" << 0 << 0
            << QList<QStringList>{{"U45001", "Steel base carrier", alpha, "black", "", "L + R"},
                                  {"U45001", "Steel base carrier", "Gamma until 09/2021 until 06/2023",
                                   "black", "", "L + R"},
                                  {"U45001", "Steel base carrier", "All", "black", "", "L + R"},
                                  {"U45002", "Alloy base carrier", alpha, "black", "", "L"},
                                  {"U45003", "Wide base carrier", "Beta", "white", "", "R"},
                                  {"U45005", "Universal base carrier", "All", "black", "", "L + R"}}
            << true;
        // Choosing car type 10 drops the Gamma and Beta rows; the rows that stay are those for the
        // chosen type and for car type 18.
        QTest::newRow("the chosen car type and car type 18")
            << "Base carrier" << 10 << 0
            << QList<QStringList>{{"U45001", "Steel base carrier", alpha, "black", "", "L + R"},
                                  {"U45001", "Steel base carrier", "All", "black", "", "L + R"},
                                  {"U45002", "Alloy base carrier", alpha, "black", "", "L"},
                                  {"U45005", "Universal base carrier", "All", "black", "", "L + R"}}
            << true;
        // Car type 10 together with colour 2 leaves no part number, and in that case the car-type
        // column goes off.
        QTest::newRow("no part number: no car-type column")
            << "Base carrier" << 10 << 2 << QList<QStringList>() << false;
        // The "Roof box" range group has part numbers but none of them yields a row, and the
        // column stays on.
        QTest::newRow("part numbers without rows: the column stays")
            << "Roof box" << 0 << 0 << QList<QStringList>() << true;
    }
    void productSectionFilter() {
        QFETCH(QString, rangeGroup);
        QFETCH(qint32, carType);
        QFETCH(qint32, color);
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, carTypeColumn);
        Folder data;
        data.WriteCatalogue(FilterCatalogueSql());
        LoadedMain f(data.Path(), program.Path());
        WalkProductSectionRoad(f, "Transport", "Roof racks", "Base carriers", rangeGroup);
        // A 0 in carType or color leaves that list as the road set it.
        if (carType)
            PickId(Roads::List(f->ucFilter1, "ddlCarType"), carType);
        if (color)
            PickId(Roads::List(f->ucFilter1, "ddlColor"), color);
        Roads::ClickPicture(Child<QWidget>(f->ucFilter1, "pctSearch"));

        QCOMPARE(f->CurrState, 11);
        QCOMPARE(ShownContent(*f.frm),
                 (QStringList{"ucCollectionSelect1", "ucFilter1", "ucSearchResultsPanel1"}));
        QCOMPARE(ShownRows(Results(f)), rows);
        QCOMPARE(Child<ucShowMatrix>(Results(f), "ucShowMatrix1")->CarTypeMode(), carTypeColumn);
        // The "No product found" label is hidden exactly when rows exist.
        QCOMPARE(Child<PlacedLabel>(Results(f), "lblNothingFound")->isHidden(), !rows.isEmpty());
        QCOMPARE(Results(f)->Top(), f->ucFilter1->Top() + f->ucFilter1->Height());
        QCOMPARE(Results(f)->Left(), 2230);
        // 10889 - 2230 - 320 = 8339, as for the other result lists.
        QCOMPARE(Results(f)->Width(), 10889 - 2230 - 320);
        f->Unload();
    }

    // The filter search of the car-type road: one row per part number fitting
    // the chosen car type or car type 18, labelled with the chosen car type
    // without notes. A link from the list opens its detail; closing it shows
    // the road and the list again.
    void carTypeFilter() {
        Folder data;
        data.WriteCatalogue(FilterCatalogueSql());
        LoadedMain f(data.Path(), program.Path());
        // Enters the car-type road, where car type, product group, part family and range group are
        // picked in that order.
        Roads::CarTypesLink(f.frm.get());
        PickId(Roads::List(f->ucCarTypeSelect1, "ddlCarType"), 10);
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlProductGroup"), "Roof racks");
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlPartFamily"), "Base carriers");
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlRangeGroup"), "Base carrier");
        Roads::ClickPicture(Child<QWidget>(f->ucFilterCarType1, "pctSearch"));

        QCOMPARE(f->CurrState, 10);
        QCOMPARE(ShownContent(*f.frm),
                 (QStringList{"ucCarTypeSelect1", "ucFilterCarType1", "ucSearchResultsPanel1"}));
        // The label is the chosen car type alone, "Alpha", without the notes the product-section
        // road shows.
        QCOMPARE(ShownRows(Results(f)),
                 (QList<QStringList>{{"U45001", "Steel base carrier", "Alpha", "black", "", "L + R"},
                                     {"U45002", "Alloy base carrier", "Alpha", "black", "", "L"},
                                     {"U45005", "Universal base carrier", "Alpha", "black", "", "L + R"}}));
        QVERIFY(Child<ucShowMatrix>(Results(f), "ucShowMatrix1")->CarTypeMode());
        QCOMPARE(Results(f)->Top(), f->ucFilterCarType1->Top() + f->ucFilterCarType1->Height());

        // Link 1 is the second row, so the detail must open U45002.
        ClickLink(Results(f), "ucLinkLabelU4Number1");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        QCOMPARE(f->ucProductShowPanel1->GetU4Number(), QString("U45002"));
        // Opening the detail keeps the road's CurrState 10.
        QCOMPARE(f->CurrState, 10);
        ClickLink(f->ucProductShowPanel1, "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm),
                 (QStringList{"ucCarTypeSelect1", "ucFilterCarType1", "ucSearchResultsPanel1"}));

        // Closing the list leaves the road as it stands.
        ClickLink(Results(f), "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucCarTypeSelect1", "ucFilterCarType1"}));
        QCOMPARE(f->CurrState, 10);
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Search)
#include "tst_frmMain_Search.moc"
