/*
 * Qt Test cases that open the main window over a catalogue folder and check the product detail
 * panel. Each case reaches the panel by one path: typing a part number, the product-section
 * selections, the car-type selections, or a part-number link on the level panel. It then reads the
 * panel through the local helpers and compares captions, values, pictures, placement and what
 * closing shows. Every case builds a LoadedMain from a data folder and the test's program folder
 * and ends with Unload. The cleanup slot then requires that the data layer reports no connection.
 * Each _data slot declares columns and rows for the slot of the same name, which fetches them.
 */
#include "FilterCatalogue.h"
#include "MainWindowUser.h"
#include "RoadsUser.h"

#include "ScreenPointer.h"
#include "Scroller.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

using namespace MainWindowUser;

namespace {

// Every value row of the detail panel, top to bottom, and the picture name.
QStringList Values(const ucProductShowPanel* p) {
    // The order of these fourteen entries must match the expected lists in byNumber_data, because
    // QCOMPARE on a QStringList compares entry by entry; the picture name is always the last
    // entry.
    return {p->GetPartFamily(),     p->GetRangeGroup(), p->GetU4Number(),       p->GetProductVersion(),
            p->GetCarType(),        p->GetSteering(),   p->GetClassification(), p->GetColor(),
            p->GetSize(),           p->GetPrice(),      p->GetPriceGroup(),     p->GetProducer(),
            p->GetProduceCountry(), p->GetPicturePath()};
}

// The remarks as "car type: remark".
QStringList Remarks(const ucProductShowPanel* p) {
    QStringList out;
    // A null remarks collection yields an empty list instead of a dereference, so products without
    // remarks compare equal to an empty QStringList.
    if (p->GetRemarks())
        for (const auto& r : *p->GetRemarks())
            out << r->sCarType + ": " + r->sRemark;
    return out;
}

// The text of the panel's lblCaptionVisible label, which the cases compare against the full
// selection path ending in the product entry.
QString Caption(const ucProductShowPanel* p) {
    return Child<WordWrapLabel>(p, "lblCaptionVisible")->Caption();
}

// The close link's text differs by caller: "Close" after a selection road or the by-number search,
// "Back" after a level-panel link.
QString CloseCaption(const ucProductShowPanel* p) {
    return Child<PlacedLink>(p, "ucLinkLabelClose")->Caption();
}

// The demo's range group 10112: each part number fits one car type and has a
// picture for it, none of its own; 1011201 fits car type 6.
const QString kDemoEntry = "U41011201  Aluminium base carrier";

} // namespace

// The detail fill in the main window over the demo catalogue (prices of
// country 1): every row by product section, the caption and the placement by
// caller, and closing the panel by the view state.
class tst_frmMain_Detail : public QObject {
    Q_OBJECT

    Folder program;

private slots:
    // Runs after every test function and every data row. A case that returns without unloading its
    // window fails here.
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    // By number: section 2 shows the country row, section 3 the producer
    // row, any other section neither; car types sorted and joined; a price of
    // 0 shows empty; the part number's own picture, else its range group's.
    void byNumber_data() {
        // Rows give their values in this column order: producer and country are the expected
        // visibility of those two rows, and remarks is the expected output of Remarks.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("country");
        QTest::addColumn<QStringList>("remarks");

        // Section 2: the country row shows and the producer row is hidden. The size is empty, and
        // the picture is named after the range group 20111.
        QTest::newRow("section 2: country")
            << "U42011101"
            << "Interior and comfort / Floor mats / Textile floor mats / Velour floor mats / U42011101 "
               "Velour "
               "floor mats, front set"
            << QStringList{"Textile floor mats",
                           "Velour floor mats",
                           "U42011101",
                           "Velour floor mats, front set",
                           "Lumen 5-door, 2017–2023 (Lumen LU2 5-door from 03/2020)",
                           "L",
                           "Genuine accessory",
                           "black",
                           "",
                           "79.90 €",
                           "C",
                           "Lumeira Têxteis Lda.",
                           "Portugal",
                           "rg20111.jpg"}
            << false << true << QStringList();
        // The typed number lacks the U4 prefix, yet the panel shows U43011101. Its four car types
        // come out sorted and joined with ", ", and one remark appears per car type.
        QTest::newRow("section 3: producer")
            << "3011101"
            << "Wheels and winter / Alloy wheels / Wheels 16 to 17 inch / Arvid 5-spoke alloy wheel / "
               "U43011101 "
               "Arvid 5-spoke alloy wheel"
            << QStringList{"Wheels 16 to 17 inch",
                           "Arvid 5-spoke alloy wheel",
                           "U43011101",
                           "Arvid 5-spoke alloy wheel",
                           "Lumen 3-door, 2012–2017 (Lumen LU1 3-door until 06/2014), Lumen 5-door, "
                           "2012–2017 "
                           "(Lumen LU1 5-door until 06/2014), Lumen 5-door, 2017–2023 (Lumen LU2 5-door from "
                           "03/2020), Lumen 5-door, from 2023 (Lumen LU3 5-door)",
                           "L + R",
                           "Genuine accessory",
                           "silver",
                           "16 inch",
                           "189.90 €",
                           "D",
                           "Valdmark Räder GmbH",
                           "Deutschland",
                           "u3011101.jpg"}
            << true << false
            << QStringList{"Lumen LU1 3-door until 06/2014: Order tyre pressure sensors separately.",
                           "Lumen LU1 5-door until 06/2014: Order tyre pressure sensors separately.",
                           "Lumen LU2 5-door from 03/2020: Order tyre pressure sensors separately.",
                           "Lumen LU3 5-door: Order tyre pressure sensors separately."};
        // Section 1 hides both rows. A car type valid for all models shows as "For all car types
        // (All models)", and its remark carries the car type "All models".
        QTest::newRow("section 1: neither")
            << "U41012101"
            << "Transport and luggage / Roof racks / Load carriers / Roof basket / U41012101 Roof basket"
            << QStringList{"Load carriers",
                           "Roof basket",
                           "U41012101",
                           "Roof basket",
                           "For all car types (All models)",
                           "L + R",
                           "Universal accessory",
                           "",
                           "110 x 90 cm",
                           "219.90 €",
                           "D",
                           "Halvorn-Stede AG",
                           "Deutschland",
                           "u1012101.jpg"}
            << false << false << QStringList{"All models: Observe the maximum roof load."};
        // A stored price of 0 gives an empty price entry. The picture falls back to the range
        // group's rg10112.jpg because, per kDemoEntry's note, range group 10112 has no picture per
        // part number.
        QTest::newRow("price 0 shown empty")
            << "U41011240"
            << "Transport and luggage / Roof racks / Base carriers / Aluminium base carrier / U41011240 "
               "Aluminium "
               "base carrier, lockable"
            << QStringList{"Base carriers",
                           "Aluminium base carrier",
                           "U41011240",
                           "Aluminium base carrier, lockable",
                           "Avra Estate, from 2023 (Avra AV3 Estate)",
                           "L + R",
                           "Genuine accessory",
                           "black",
                           "",
                           "",
                           "D",
                           "Halvorn-Stede AG",
                           "Deutschland",
                           "rg10112.jpg"}
            << false << false
            << QStringList{"Avra AV3 Estate: Only for vehicles with roof rails.",
                           "Avra AV3 Estate: Observe the maximum roof load."};
    }
    void byNumber() {
        QFETCH(QString, number);
        QFETCH(QString, caption);
        QFETCH(QStringList, values);
        QFETCH(bool, producer);
        QFETCH(bool, country);
        QFETCH(QStringList, remarks);
        // A fresh window per row; m_UserCountry is set to 1 before Show so the prices of country 1
        // are the ones compared.
        LoadedMain f(DemoDataFolder(), program.Path());
        f->m_UserCountry = 1;
        f.Show();
        // A section left open stays open for the next product.
        f->bShowRemarks = true;
        // The by-number search; afterwards only the detail panel is shown and CurrState is 4.
        TypePartNumber(*f.frm, number);

        const ucProductShowPanel* p = f->ucProductShowPanel1;
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        QCOMPARE(f->CurrState, 4);
        QCOMPARE(Caption(p), caption);
        QCOMPARE(Values(p), values);
        QCOMPARE(p->GetProducerVisible(), producer);
        QCOMPARE(p->GetProduceCountryVisible(), country);
        QCOMPARE(Remarks(p), remarks);
        QCOMPARE(p->GetRangeGroupDescription(), QString());
        // The remarks text stays visible because bShowRemarks was true before the fill.
        QVERIFY(!Child<WordWrapLabel>(p, "lblRemarksText")->isHidden());
        // currHeight is the larger of scroller height plus border and panel bottom plus 600. For
        // example, a scroller of 5000 with a border of 100 against a panel ending at 6000 gives
        // 6600.
        QCOMPARE(f->currHeight, std::max(f->Scroller1->Height() + f->lBorder, p->Top() + p->Height() + 600));
        f->Unload();
    }

    // The product-section road: the detail under the road's filter, the
    // caption ending in the product entry, and the picture looked up with
    // the filter's car type only while the filter is open.
    void productSectionRoad_data() {
        QTest::addColumn<bool>("filterOpen");
        QTest::addColumn<bool>("carTypeChosen");
        QTest::addColumn<QString>("picture");
        // The car type is picked, but with the filter closed the range group's picture is used.
        QTest::newRow("filter closed") << false << true << "rg10112.jpg";
        // The filter is open but still on its placeholder, so there is no car type and the range
        // group's picture is used.
        QTest::newRow("filter open on the placeholder") << true << false << "rg10112.jpg";
        // Car type 6 is the one 1011201 fits, so with the filter open the car-type picture
        // u1011201_6.png is found.
        QTest::newRow("filter open with a car type") << true << true << "u1011201_6.png";
    }
    void productSectionRoad() {
        QFETCH(bool, filterOpen);
        QFETCH(bool, carTypeChosen);
        QFETCH(QString, picture);
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        WalkProductSectionRoad(f, "Transport and luggage", "Roof racks", "Base carriers",
                               "Aluminium base carrier");
        // The car type is picked before the filter is closed, so the closed row shows the picture
        // ignores a car type left in a closed filter.
        if (carTypeChosen)
            PickId(Roads::List(f->ucFilter1, "ddlCarType"), 6);
        // Clicking pctMinus closes the filter; the next check makes sure it took before the detail
        // is shown.
        if (!filterOpen)
            Roads::ClickPicture(Child<QWidget>(f->ucFilter1, "pctMinus"));
        QCOMPARE(f->ucFilter1->GetOpen(), filterOpen);
        // The product must be picked in ddlProduct before cmdProductShow can show it.
        Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlProduct"), kDemoEntry);

        // This road leaves the pointer alone.
        Screen::SetMousePointer(Screen::MousePointer::Hourglass);
        Roads::ShowArrow(f->ucCollectionSelect1, "cmdProductShow");
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Hourglass);
        Screen::SetMousePointer(Screen::MousePointer::Default);

        const ucProductShowPanel* p = f->ucProductShowPanel1;
        // CurrState 8 marks this road; the close check below expects it unchanged.
        QCOMPARE(f->CurrState, 8);
        QCOMPARE(ShownContent(*f.frm),
                 (QStringList{"ucCollectionSelect1", "ucFilter1", "ucProductShowPanel1"}));
        QCOMPARE(Caption(p),
                 "Transport and luggage / Roof racks / Base carriers / Aluminium base carrier / " +
                     kDemoEntry);
        QCOMPARE(p->GetU4Number(), QString("U41011201"));
        QCOMPARE(p->GetProductVersion(), QString("Aluminium base carrier"));
        QCOMPARE(p->GetPicturePath(), picture);
        QCOMPARE(CloseCaption(p), QString("Close"));
        QCOMPARE(p->Left(), f->ucFilter1->Left());
        QCOMPARE(p->Width(), f->ucFilter1->Width());
        // With the filter open the panel sits right under it. When closed, it sits a fixed 480
        // below the filter's top: a filter at top 1000 with height 2000 gives 3000 when open and
        // 1480 when closed.
        QCOMPARE(p->Top(), f->ucFilter1->Top() + (filterOpen ? f->ucFilter1->Height() : 480));

        // Closing hides only the panel, leaving the road's selection and filter controls.
        ClickLink(p, "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucCollectionSelect1", "ucFilter1"}));
        QCOMPARE(f->CurrState, 8);
        f->Unload();
    }

    // The car-type road: CurrState 9, the picture of the chosen car type, the
    // hourglass only while the detail is filled.
    void carTypeRoad() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        Roads::CarTypesLink(f.frm.get());
        PickId(Roads::List(f->ucCarTypeSelect1, "ddlCarType"), 6);
        // The chosen car type's text is read back so the caption can be built from it.
        const QString carType = Roads::List(f->ucCarTypeSelect1, "ddlCarType")->Text();
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlProductGroup"), "Roof racks");
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlPartFamily"), "Base carriers");
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlRangeGroup"), "Aluminium base carrier");
        Roads::PickText(Roads::List(f->ucCarTypeSelect1, "ddlProduct"), kDemoEntry);
        // After this fill the pointer must be Default again, so an hourglass set during the fill
        // must be undone.
        Roads::ShowArrow(f->ucCarTypeSelect1, "cmdProductShow");

        const ucProductShowPanel* p = f->ucProductShowPanel1;
        QCOMPARE(f->CurrState, 9);
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
        QCOMPARE(ShownContent(*f.frm),
                 (QStringList{"ucCarTypeSelect1", "ucFilterCarType1", "ucProductShowPanel1"}));
        QCOMPARE(Caption(p),
                 carType + " / Roof racks / Base carriers / Aluminium base carrier / " + kDemoEntry);
        QCOMPARE(p->GetPicturePath(), QString("u1011201_6.png"));
        // The car-type row shows the car type chosen on the road, the one named in the caption.
        QCOMPARE(p->GetCarType(),
                 QString("Avra Estate, 2011–2016 (Avra AV1 Estate from 09/2013 until 02/2016)"));
        QCOMPARE(p->Left(), f->ucFilterCarType1->Left());
        QCOMPARE(p->Width(), f->ucFilterCarType1->Width());
        // Here the panel always sits directly below the car-type filter, whatever its height.
        QCOMPARE(p->Top(), f->ucFilterCarType1->Top() + f->ucFilterCarType1->Height());

        ClickLink(p, "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucCarTypeSelect1", "ucFilterCarType1"}));
        f->Unload();
    }

    // A part-number link of the level panel: the detail alone with "Back",
    // its own picture whatever the filter holds, CurrState left alone; closing
    // shows the level panel again.
    void levelPanelLink() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        WalkProductSectionRoad(f, "Transport and luggage", "Roof racks", "Base carriers",
                               "Aluminium base carrier");
        // Car type 6 is picked before the range group is shown, yet the picture below stays
        // rg10112.jpg: a level-panel link ignores the filter.
        PickId(Roads::List(f->ucFilter1, "ddlCarType"), 6);
        Roads::ShowArrow(f->ucCollectionSelect1, "cmdRangeGroupShow");
        Roads::ClickTab(f.frm.get(), 2);
        // The link of the first part number on the level panel, the one whose name ends in 0.
        ClickLink(f->ucMainShowPanel1, "ucLinkLabelU4Number0");

        const ucProductShowPanel* p = f->ucProductShowPanel1;
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        // CurrState stays 1, the value panelClose maps to the selection controls plus
        // ucMainShowPanel1, which is what closing shows below.
        QCOMPARE(f->CurrState, 1);
        QCOMPARE(p->GetU4Number(), QString("U41011201"));
        // "Back" instead of "Close" marks the level-panel caller.
        QCOMPARE(CloseCaption(p), QString("Back"));
        QCOMPARE(p->GetPicturePath(), QString("rg10112.jpg"));
        QCOMPARE(Caption(p),
                 QString("Transport and luggage / Roof racks / Base carriers / Aluminium base carrier / "
                         "U41011201 Aluminium base carrier"));

        ClickLink(p, "ucLinkLabelClose");
        QCOMPARE(ShownContent(*f.frm), (QStringList{"ucCollectionSelect1", "ucFilter1", "ucMainShowPanel1"}));
        f->Unload();
    }

    // The product version is the entry's text after its two blanks, also for
    // a part number of other than seven digits.
    void productVersionOfAFourDigitNumber() {
        // A catalogue of its own from FilterCatalogueSql instead of the demo data; this window is
        // never shown.
        Folder data;
        data.WriteCatalogue(FilterCatalogueSql());
        LoadedMain f(data.Path(), program.Path());
        WalkProductSectionRoad(f, "Transport", "Roof racks", "Base carriers", "Base carrier");
        // U45001 is U4 plus four digits; the version still comes from the text after the two
        // blanks.
        Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlProduct"), "U45001  Steel base carrier");
        Roads::ShowArrow(f->ucCollectionSelect1, "cmdProductShow");
        QCOMPARE(f->ucProductShowPanel1->GetProductVersion(), QString("Steel base carrier"));
        // Several car types are joined with ", ", each with its model text in brackets.
        QCOMPARE(
            f->ucProductShowPanel1->GetCarType(),
            QString(
                "All types (All), Alpha Estate (Alpha from 03/2019), Gamma Coupe (Gamma until 09/2021 until "
                "06/2023)"));
        f->Unload();
    }

    // A step that throws what is no standard exception (here the remarks
    // step, through a handler of the section event it raises): on a road,
    // and by number for a part number with car types, the step alone is
    // skipped and the panel still shows; by number without car types the
    // failure ends the search with the panel hidden. Nothing escapes.
    void failingStepWithANonStandardException_data() {
        // An empty number selects the product-section road; any other value is typed into the
        // by-number search.
        QTest::addColumn<QString>("number"); // "" the product-section road
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("product-section road: skipped")
            << "" << QStringList{"ucCollectionSelect1", "ucFilter1", "ucProductShowPanel1"};
        QTest::newRow("by number with car types: skipped") << "5001" << QStringList{"ucProductShowPanel1"};
        QTest::newRow("by number without car types: the search ends") << "5004" << QStringList();
    }
    void failingStepWithANonStandardException() {
        QFETCH(QString, number);
        QFETCH(QStringList, shown);
        // A local type that derives from no standard exception class, so handlers for
        // std::exception do not catch it.
        struct NotAStandardException {};
        Folder data;
        data.WriteCatalogue(FilterCatalogueSql());
        LoadedMain f(data.Path(), program.Path());
        f->bShowRemarks = true;
        // The lambda throws whenever the panel emits pctRemarksPlusClick, so the remarks step
        // fails while the rest of the fill goes on.
        connect(f->ucProductShowPanel1, &ucProductShowPanel::pctRemarksPlusClick, f.frm.get(),
                [] { throw NotAStandardException{}; });
        // An exception that escapes the fill becomes a named test failure instead of ending the
        // test run.
        try {
            if (number.isEmpty()) {
                WalkProductSectionRoad(f, "Transport", "Roof racks", "Base carriers", "Base carrier");
                Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlProduct"), "U45001  Steel base carrier");
                Roads::ShowArrow(f->ucCollectionSelect1, "cmdProductShow");
            } else {
                TypePartNumber(*f.frm, number);
            }
        } catch (const NotAStandardException&) {
            QFAIL("the step's failure escaped the detail fill");
        }
        QCOMPARE(ShownContent(*f.frm), shown);
        // The pointer is Default afterwards in every row, including the one where the search ends.
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
        if (!shown.isEmpty()) {
            // The steps after the failing one ran: the panel has its height.
            const ucProductShowPanel* p = f->ucProductShowPanel1;
            // The same height rule as in byNumber, which holds only if the steps after the failing
            // one still ran.
            QCOMPARE(f->currHeight, std::max(f->Scroller1->Height() + f->lBorder, p->Top() + p->Height() + 600));
        }
        f->Unload();
    }

    // By number, a part number without car types: an empty car-type value,
    // and no price where none is stored.
    void byNumberWithoutCarTypes() {
        Folder data;
        data.WriteCatalogue(FilterCatalogueSql());
        LoadedMain f(data.Path(), program.Path());
        // A part number without car types, typed without its U4 prefix; the panel shows U45004.
        TypePartNumber(*f.frm, "5004");
        const ucProductShowPanel* p = f->ucProductShowPanel1;
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        QCOMPARE(p->GetU4Number(), QString("U45004"));
        QCOMPARE(p->GetCarType(), QString());
        QCOMPARE(p->GetPrice(), QString());
        // With no picture stored, the panel's picture name is "dummy".
        QCOMPARE(p->GetPicturePath(), QString("dummy"));
        QCOMPARE(Remarks(p), QStringList());
        f->Unload();
    }

    // Closing the detail shows the controls of the view recorded in
    // CurrState again; 4 hides every selection, filter and content control,
    // 6 and any other value show nothing. CurrState stays.
    void panelClose_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("shown");
        // Shared expected lists for the rows whose view belongs to the product-section road or the
        // car-type road.
        const QStringList productRoad{"ucCollectionSelect1", "ucFilter1"};
        const QStringList carTypeRoad{"ucCarTypeSelect1", "ucFilterCarType1"};
        QTest::newRow("0") << 0 << productRoad;
        QTest::newRow("1") << 1 << productRoad + QStringList{"ucMainShowPanel1"};
        QTest::newRow("2") << 2 << carTypeRoad;
        QTest::newRow("3") << 3 << carTypeRoad + QStringList{"ucMainShowPanel1"};
        // State 4 hides every selection, filter and content control, so nothing is shown after
        // closing.
        QTest::newRow("4") << 4 << QStringList();
        QTest::newRow("5") << 5 << QStringList{"ucAdvancedSearch1"};
        QTest::newRow("6") << 6 << QStringList();
        QTest::newRow("7") << 7 << QStringList{"ucAdvancedSearch1", "ucSearchResultsPanel1"};
        QTest::newRow("8") << 8 << productRoad;
        QTest::newRow("9") << 9 << carTypeRoad;
        QTest::newRow("10") << 10 << carTypeRoad + QStringList{"ucSearchResultsPanel1"};
        QTest::newRow("11") << 11 << productRoad + QStringList{"ucSearchResultsPanel1"};
        QTest::newRow("12") << 12 << QStringList{"ucHelpPage1"};
        // Values outside 0 to 12 (13 and -1), like 6, show nothing after closing.
        QTest::newRow("13") << 13 << QStringList();
        QTest::newRow("-1") << -1 << QStringList();
    }
    void panelClose() {
        QFETCH(int, state);
        QFETCH(QStringList, shown);
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        // A section-1 part number, so the detail panel alone is shown before CurrState is
        // overwritten.
        TypePartNumber(*f.frm, "U41012101");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        f->CurrState = state;
        // For state 4, every direct child of frameMain except the help page is shown first, so the
        // row proves that closing hides them.
        if (state == 4) {
            // Whatever else stands there goes too.
            for (TwipsWidget* w : f->frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
                if (w != f->ucHelpPage1)
                    w->LetVisible(true);
        }

        ClickLink(f->ucProductShowPanel1, "ucLinkLabelClose");
        // Sorting the expected list makes the comparison independent of the order the row was
        // written in.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(ShownContent(*f.frm), shown);
        // Closing never changes CurrState, whatever value was set.
        QCOMPARE(f->CurrState, state);
        if (shown.isEmpty())
            QCOMPARE(f->currHeight, f->Scroller1->Height() + f->lBorder - 10);
        f->Unload();
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_frmMain_Detail)
#include "tst_frmMain_Detail.moc"
