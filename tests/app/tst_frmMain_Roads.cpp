// Both browsing roads walked in the main window over the demo catalogue, from
// the menu link down to a part number: every list's entries, CurrState, the
// visible controls, the level panel's rows and its place under the open and
// the closed filter.

#include "RoadsUser.h"

#include "FlexGrid.h"
#include "ScreenPointer.h"
#include "frmMain_Lists.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

#include <QComboBox>

using namespace Roads;
using namespace MainWindowLists;

namespace {

constexpr int kMenuWidth = 2130;
constexpr int kSelectTop = 1335 + 80;
constexpr int kFilterTop = kSelectTop + 2310;
constexpr int kRightBorderLeft = 10889;

// Each entry after the placeholder in the sort grid's order.
bool SortedAfterPlaceholder(const QStringList& texts) {
    for (int i = 2; i < texts.size(); ++i)
        if (FlexGrid::Compare(texts[i - 1], texts[i]) > 0)
            return false;
    return true;
}

} // namespace

class tst_frmMain_Roads : public QObject {
    Q_OBJECT

    Folder program;

private slots:
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    void productSectionRoad() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucCollectionSelect* sel = f->ucCollectionSelect1;
        ucFilter* filter = f->ucFilter1;

        ProductSectionsLink(f.frm.get());
        QCOMPARE(f->CurrState, 0);
        QCOMPARE(ShownControls(f.frm.get()), (QStringList{"ucCollectionSelect1", "ucFilter1"}));
        QVERIFY(filter->GetOpen());
        QCOMPARE(QPoint(sel->Left(), sel->Top()), QPoint(kMenuWidth + 100, kSelectTop));
        QCOMPARE(Box(filter), QRect(kMenuWidth, kFilterTop, kRightBorderLeft - 320 - kMenuWidth, 2430));

        // Sections in the query's order; the lower levels sorted by text.
        QCOMPARE(Texts(List(sel, "ddlOwner")),
                 (QStringList{SelectPlaceholder(), "Transport and luggage", "Interior and comfort",
                              "Wheels and winter", "Exterior and care", "Electrics and safety"}));
        QCOMPARE(Ids(List(sel, "ddlOwner")), (QList<qint32>{0, 1, 2, 3, 4, 5}));
        PickText(List(sel, "ddlOwner"), "Transport and luggage");
        QCOMPARE(Texts(List(sel, "ddlProductGroup")),
                 (QStringList{SelectPlaceholder(), "Bicycle carriers", "Roof boxes and roof bags",
                              "Roof racks", "Ski and snowboard carriers", "Towing equipment"}));
        QCOMPARE(Ids(List(sel, "ddlProductGroup")), (QList<qint32>{0, 103, 102, 101, 104, 105}));
        PickText(List(sel, "ddlProductGroup"), "Roof boxes and roof bags");
        QCOMPARE(Texts(List(sel, "ddlPartFamily")),
                 (QStringList{SelectPlaceholder(), "Roof bags", "Roof boxes"}));
        QCOMPARE(Ids(List(sel, "ddlPartFamily")), (QList<qint32>{0, 1022, 1021}));
        PickText(List(sel, "ddlPartFamily"), "Roof boxes");
        QCOMPARE(Texts(List(sel, "ddlRangeGroup")),
                 (QStringList{SelectPlaceholder(), "Aero roof box", "Touring roof box"}));
        QCOMPARE(f->CurrState, 0);

        // The range group: its part numbers by number, its facets in the filter.
        PickText(List(sel, "ddlRangeGroup"), "Aero roof box");
        QCOMPARE(f->CurrState, 1);
        QStringList numbers{SelectPlaceholder()};
        for (int n = 1021101; n <= 1021109; ++n)
            numbers << QStringLiteral("U4%1  Aero roof box").arg(n);
        QCOMPARE(Texts(List(sel, "ddlProduct")), numbers);
        QCOMPARE(Ids(List(sel, "ddlProduct")).mid(1, 2), (QList<qint32>{1021101, 1021102}));
        QCOMPARE(Texts(List(filter, "ddlCarType")),
                 (QStringList{CarTypeFacetPlaceholder(), "For all car types (All models)"}));
        QCOMPARE(Ids(List(filter, "ddlCarType")), (QList<qint32>{0, 18}));
        QCOMPARE(Texts(List(filter, "ddlSteering")), (QStringList{FacetPlaceholder(), "L", "R"}));
        QCOMPARE(Ids(List(filter, "ddlSteering")), (QList<qint32>{0, 1, 2}));
        QCOMPARE(Texts(List(filter, "ddlColor")),
                 (QStringList{FacetPlaceholder(), "black", "silver", "white"}));
        QCOMPARE(Ids(List(filter, "ddlColor")), (QList<qint32>{0, 1, 4, 5}));
        QCOMPARE(Texts(List(filter, "ddlSize")),
                 (QStringList{FacetPlaceholder(), "330 litres", "420 litres", "510 litres"}));
        QCOMPARE(ShownControls(f.frm.get()), (QStringList{"ucCollectionSelect1", "ucFilter1"}));

        // Level 4 under the open filter, flush with it.
        ShowArrow(sel, "cmdRangeGroupShow");
        QCOMPARE(f->CurrState, 1);
        QCOMPARE(ShownControls(f.frm.get()),
                 (QStringList{"ucCollectionSelect1", "ucFilter1", "ucMainShowPanel1"}));
        const ucMainShowPanel* panel = f->ucMainShowPanel1;
        QCOMPARE(QRect(panel->Left(), panel->Top(), panel->Width(), 0),
                 QRect(filter->Left(), kFilterTop + 2430, filter->Width(), 0));
        QCOMPARE(PanelText(f.frm.get(), "lblCaptionVisible"),
                 QString("Transport and luggage / Roof boxes and roof bags / Roof boxes / Aero roof box"));
        QCOMPARE(PanelText(f.frm.get(), "lblProductSectionValue"), QString("Transport and luggage"));
        QCOMPARE(PanelText(f.frm.get(), "lblRangeGroupValue"), QString("Aero roof box"));
        QCOMPARE(PanelText(f.frm.get(), "lblU4NumberValue"), QString("9"));
        QCOMPARE(PanelText(f.frm.get(), "lblCarTypeValue"), QString("For all car types (All models)"));
        QCOMPARE(PanelText(f.frm.get(), "lblProducerValue"), QString("Oudeveld Accessoires BV"));

        // Tab 2: one row per part number and car type, labelled on this road
        // with the part number's own car types.
        ClickTab(f.frm.get(), 2);
        QCOMPARE(PanelRowCount(f.frm.get()), 9);
        const QList<QStringList> rows = PanelRows(f.frm.get());
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows.first(), (QStringList{"U41021101", "Aero roof box", "All models"}));
        QCOMPARE(rows.last()[0], QString("U41021109"));

        // The filter closes: the panel follows; a show click under the closed
        // filter places it there too.
        ClickPicture(Child<ClickablePicture>(filter, "pctMinus"));
        QVERIFY(!filter->GetOpen());
        QCOMPARE(panel->Top(), kFilterTop + 480);
        ShowArrow(sel, "cmdPartFamilyShow");
        QCOMPARE(f->CurrState, 1);
        QCOMPARE(QRect(panel->Left(), panel->Top(), panel->Width(), 0),
                 QRect(kMenuWidth, kFilterTop + 480, filter->Width(), 0));
        QCOMPARE(PanelText(f.frm.get(), "lblCaptionVisible"),
                 QString("Transport and luggage / Roof boxes and roof bags / Roof boxes"));
        QCOMPARE(PanelText(f.frm.get(), "lblPartFamilyValue"), QString("Roof boxes"));
        ClickTab(f.frm.get(), 2);
        QCOMPARE(PanelRows(f.frm.get()),
                 (QList<QStringList>{{"", "Aero roof box", ""}, {"", "Touring roof box", ""}}));

        // Level 1: the section's groups (the list shows names sorted).
        ShowArrow(sel, "cmdOwnerShow");
        QCOMPARE(PanelText(f.frm.get(), "lblCaptionVisible"), QString("Transport and luggage"));
        QCOMPARE(Tabs(f.frm.get())->CurrentTab(), 1);
        ClickTab(f.frm.get(), 2);
        QList<QStringList> groups;
        for (const QString& group : Texts(List(sel, "ddlProductGroup")).mid(1))
            groups << QStringList{"", group, ""};
        QCOMPARE(PanelRows(f.frm.get()), groups);

        // A part number's choice hides the level panel and keeps the state.
        User::Pick(List(sel, "ddlProduct"), 3);
        QCOMPARE(f->CurrState, 1);
        QCOMPARE(ShownControls(f.frm.get()), (QStringList{"ucCollectionSelect1", "ucFilter1"}));

        // A second menu click starts the road afresh.
        ProductSectionsLink(f.frm.get());
        QCOMPARE(f->CurrState, 0);
        QVERIFY(filter->GetOpen());
        QCOMPARE(List(sel, "ddlOwner")->ListIndex(), 0);
        QCOMPARE(List(sel, "ddlProductGroup")->ListCount(), 0);
        QCOMPARE(List(filter, "ddlColor")->ListCount(), 0);
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    void carTypeRoad() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucCarTypeSelect* sel = f->ucCarTypeSelect1;
        ucFilterCarType* filter = f->ucFilterCarType1;

        CarTypesLink(f.frm.get());
        QCOMPARE(f->CurrState, 2);
        QCOMPARE(ShownControls(f.frm.get()), (QStringList{"ucCarTypeSelect1", "ucFilterCarType1"}));
        QVERIFY(filter->GetOpen());
        QCOMPARE(QPoint(sel->Left(), sel->Top()), QPoint(kMenuWidth + 100, kSelectTop));
        QCOMPARE(Box(filter),
                 QRect(kMenuWidth + 100, kFilterTop, kRightBorderLeft - 320 - kMenuWidth - 100, 2090));

        // Car types by their long text as the query gives them, with notes.
        const QStringList carTypes = Texts(List(sel, "ddlCarType"));
        QCOMPARE(carTypes.size(), 31);
        QCOMPARE(carTypes[0], SelectPlaceholder());
        QCOMPARE(carTypes[1], QString("Avra 5-door, 2011–2016 (Avra AV1 5-door)"));
        QCOMPARE(carTypes[4], QString("Avra Estate, 2011–2016 (Avra AV1 Estate from 09/2013 until 02/2016)"));
        QVERIFY(carTypes.contains("Lumen 3-door, 2012–2017 (Lumen LU1 3-door until 06/2014)"));
        QVERIFY(
            carTypes.contains("Varda Coupé, 2015–2021 (Varda VD1 Coupé)")); // a second update from: no note
        QCOMPARE(List(sel, "ddlCarType")->ItemData(4), 6);

        PickText(List(sel, "ddlCarType"), carTypes[4]);
        QCOMPARE(f->CurrState, 2);
        const QStringList groups = Texts(List(sel, "ddlProductGroup"));
        QCOMPARE(groups.size(), 13); // the groups with part numbers of this car type
        QCOMPARE(groups[0], SelectPlaceholder());
        QVERIFY(SortedAfterPlaceholder(groups));
        PickText(List(sel, "ddlProductGroup"), "Roof racks");
        QCOMPARE(Texts(List(sel, "ddlPartFamily")), (QStringList{SelectPlaceholder(), "Base carriers"}));
        PickText(List(sel, "ddlPartFamily"), "Base carriers");
        QCOMPARE(Texts(List(sel, "ddlRangeGroup")),
                 (QStringList{SelectPlaceholder(), "Aluminium base carrier", "Steel base carrier"}));

        // Of the range group's 40 part numbers, the car type's four; the
        // facets of those four.
        PickText(List(sel, "ddlRangeGroup"), "Aluminium base carrier");
        QCOMPARE(f->CurrState, 2);
        QCOMPARE(
            Texts(List(sel, "ddlProduct")),
            (QStringList{SelectPlaceholder(), "U41011201  Aluminium base carrier",
                         "U41011202  Aluminium base carrier", "U41011221  Aluminium base carrier, lockable",
                         "U41011222  Aluminium base carrier, lockable"}));
        QCOMPARE(Texts(List(filter, "ddlSteering")), (QStringList{FacetPlaceholder(), "L", "R"}));
        QCOMPARE(Texts(List(filter, "ddlColor")), (QStringList{FacetPlaceholder(), "black", "silver"}));
        QCOMPARE(Ids(List(filter, "ddlColor")), (QList<qint32>{0, 1, 4}));

        // Level 4 under the open filter, level with the selection control.
        ShowArrow(sel, "cmdRangeGroupShow");
        QCOMPARE(f->CurrState, 3);
        QCOMPARE(ShownControls(f.frm.get()),
                 (QStringList{"ucCarTypeSelect1", "ucFilterCarType1", "ucMainShowPanel1"}));
        const ucMainShowPanel* panel = f->ucMainShowPanel1;
        QCOMPARE(QRect(panel->Left(), panel->Top(), panel->Width(), 0),
                 QRect(kMenuWidth + 100, kFilterTop + 2090, filter->Width(), 0));
        QCOMPARE(PanelText(f.frm.get(), "lblProductSection"), QString("Car type:"));
        QCOMPARE(PanelText(f.frm.get(), "lblProductSectionValue"), carTypes[4]);
        QCOMPARE(PanelText(f.frm.get(), "lblU4NumberValue"), QString("4"));
        // Every car type of the range group, not only the chosen one.
        QCOMPARE(PanelText(f.frm.get(), "lblCarTypeValue"),
                 QStringList(
                     {carTypes[4], "Avra Estate, 2016–2022 (Avra AV2 Estate from 09/2019 until 12/2021)",
                      "Avra Estate, from 2023 (Avra AV3 Estate)", "Kaspi SUV, 2013–2019 (Kaspi KS1 SUV)",
                      "Kaspi SUV, from 2019 (Kaspi KS2 SUV from 04/2023)",
                      "Kaspi SUV, from 2024 (Kaspi KS3 SUV)", "Orvel Estate, 2010–2017 (Orvel OR1 Estate)",
                      "Orvel Estate, from 2017 (Orvel OR2 Estate from 01/2021)",
                      "Orvel Estate, from 2024 (Orvel OR3 Estate)", "Tamsin SUV, from 2021 (Tamsin TM1 SUV)"})
                     .join(", "));

        ClickTab(f.frm.get(), 2);
        const QString note = "Avra AV1 Estate from 09/2013 until 02/2016";
        QCOMPARE(PanelRows(f.frm.get()),
                 (QList<QStringList>{{"U41011201", "Aluminium base carrier", note},
                                     {"U41011202", "Aluminium base carrier", note},
                                     {"U41011221", "Aluminium base carrier, lockable", note},
                                     {"U41011222", "Aluminium base carrier, lockable", note}}));

        // Level 1 in car-type mode, under the closed filter.
        ClickPicture(Child<ClickablePicture>(filter, "pctMinus"));
        ShowArrow(sel, "cmdCarTypeShow");
        QCOMPARE(f->CurrState, 3);
        QCOMPARE(panel->Top(), kFilterTop + 480);
        QCOMPARE(panel->Left(), kMenuWidth + 100);
        QCOMPARE(Tabs(f.frm.get())->TabCaption(1), QString("Car type"));
        ClickTab(f.frm.get(), 2);
        QCOMPARE(PanelRows(f.frm.get()).size(), 10); // a page of the 12 groups
        QCOMPARE(PanelRowCount(f.frm.get()), 12);

        // The product-section road's show click after this road: row 1 reads
        // a product section again.
        ProductSectionsLink(f.frm.get());
        PickText(List(f->ucCollectionSelect1, "ddlOwner"), "Transport and luggage");
        PickText(List(f->ucCollectionSelect1, "ddlProductGroup"), "Roof racks");
        ShowArrow(f->ucCollectionSelect1, "cmdProdGroupShow");
        QCOMPARE(f->CurrState, 1);
        QCOMPARE(PanelText(f.frm.get(), "lblProductSection"), QString("Product section:"));
        QCOMPARE(PanelText(f.frm.get(), "lblProductSectionValue"), QString("Transport and luggage"));

        User::Pick(List(sel, "ddlProduct"), 1);
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    // The choices and show clicks read the catalogue under the hourglass; the
    // menu clicks and the part-number choice leave the pointer alone.
    // A language change while level 2 is shown: row 1 takes the new word of
    // what it shows on the road shown; tab 1 keeps its caption until the
    // next show click, tab 2 is renamed.
    void languageChangeAtLevelTwo_data() {
        QTest::addColumn<bool>("carTypeRoad");
        QTest::addColumn<QString>("rowOne");
        QTest::newRow("product-section road") << false << "Produktbereich:";
        QTest::newRow("car-type road") << true << "Fahrzeugtyp:";
    }

    void languageChangeAtLevelTwo() {
        QFETCH(bool, carTypeRoad);
        QFETCH(QString, rowOne);
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucSelectBase* sel = carTypeRoad ? static_cast<ucSelectBase*>(f->ucCarTypeSelect1)
                                        : static_cast<ucSelectBase*>(f->ucCollectionSelect1);
        // The road's link, its first level and the product group's show arrow.
        const auto showLevelTwo = [&](const QString& section, const QString& group) {
            if (carTypeRoad) {
                CarTypesLink(f.frm.get());
                User::Pick(List(sel, "ddlCarType"), 4);
            } else {
                ProductSectionsLink(f.frm.get());
                PickText(List(sel, "ddlOwner"), section);
            }
            PickText(List(sel, "ddlProductGroup"), group);
            ShowArrow(sel, "cmdProdGroupShow");
        };
        showLevelTwo("Transport and luggage", "Roof racks");
        QCOMPARE(PanelText(f.frm.get(), "lblProductSection"),
                 QString(carTypeRoad ? "Car type:" : "Product section:"));
        QCOMPARE(Tabs(f.frm.get())->TabCaption(1), QString("Product group"));

        f->ucMenuPanel1->SetComboLanguage(1);
        QTest::keyClick(f->ucMenuPanel1->ddlLanguage->Combo(), Qt::Key_Up);
        QCOMPARE(f->m_UserLang, QString("de"));
        QCOMPARE(PanelText(f.frm.get(), "lblProductSection"), rowOne);
        QCOMPARE(PanelText(f.frm.get(), "lblProductGroup"), QString("Produktgruppe:"));
        QCOMPARE(Tabs(f.frm.get())->TabCaption(1), QString("Product group"));
        QCOMPARE(Tabs(f.frm.get())->TabCaption(2), QString("Teilefamilie"));

        // The road again, in German: the show click names tab 1 anew.
        showLevelTwo("Transport und Gepäck", "Dachträger");
        QCOMPARE(PanelText(f.frm.get(), "lblProductSection"), rowOne);
        QCOMPARE(Tabs(f.frm.get())->TabCaption(1), QString("Produktgruppe"));
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    void theHourglass() {
        using Screen::MousePointer;
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucCollectionSelect* sel = f->ucCollectionSelect1;
        // The pointer while the handler fills a list or the panel.
        QList<MousePointer> during;
        const auto record = [&] { during << Screen::GetMousePointer(); };
        const auto pickFilling = [&](const char* picked, const QString& text, const char* filled) {
            const auto c = connect(List(sel, filled), &DropDownList::Click, record);
            PickText(List(sel, picked), text);
            disconnect(c);
        };
        connect(f->ucMainShowPanel1, &ucMainShowPanel::HeightChanged, record);

        Screen::SetMousePointer(MousePointer::Hourglass);
        ProductSectionsLink(f.frm.get());
        QCOMPARE(Screen::GetMousePointer(), MousePointer::Hourglass);
        Screen::SetMousePointer(MousePointer::Default);
        CarTypesLink(f.frm.get());
        ProductSectionsLink(f.frm.get());
        QCOMPARE(Screen::GetMousePointer(), MousePointer::Default);

        during.clear();
        pickFilling("ddlOwner", "Transport and luggage", "ddlProductGroup");
        pickFilling("ddlProductGroup", "Roof racks", "ddlPartFamily");
        ShowArrow(sel, "cmdProdGroupShow");
        QVERIFY(during.size() >= 3);
        QCOMPARE(during.count(MousePointer::Hourglass), during.size());
        QCOMPARE(Screen::GetMousePointer(), MousePointer::Default);

        PickText(List(sel, "ddlPartFamily"), "Base carriers");
        PickText(List(sel, "ddlRangeGroup"), "Steel base carrier");
        Screen::SetMousePointer(MousePointer::Hourglass);
        User::Pick(List(sel, "ddlProduct"), 2);
        QCOMPARE(Screen::GetMousePointer(), MousePointer::Hourglass);
        Screen::SetMousePointer(MousePointer::Default);
        f->Unload();
    }

    // Filter results stay on screen across a range-group choice, and so does
    // their state; a choice higher up hides them.
    void aRangeGroupChoiceKeepsTheFilterResults() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        ucCollectionSelect* sel = f->ucCollectionSelect1;
        ProductSectionsLink(f.frm.get());
        PickText(List(sel, "ddlOwner"), "Transport and luggage");
        PickText(List(sel, "ddlProductGroup"), "Roof boxes and roof bags");
        PickText(List(sel, "ddlPartFamily"), "Roof boxes");
        PickText(List(sel, "ddlRangeGroup"), "Aero roof box");
        ShowArrow(sel, "cmdRangeGroupShow");

        // As the filter's search leaves the window: its results in place of
        // the level panel.
        f->ucMainShowPanel1->setVisible(false);
        f->ucSearchResultsPanel1->setVisible(true);
        f->CurrState = 11;

        PickText(List(sel, "ddlRangeGroup"), "Touring roof box");
        QCOMPARE(f->CurrState, 11);
        QCOMPARE(ShownControls(f.frm.get()),
                 (QStringList{"ucCollectionSelect1", "ucFilter1", "ucSearchResultsPanel1"}));

        PickText(List(sel, "ddlPartFamily"), "Roof bags");
        QCOMPARE(ShownControls(f.frm.get()), (QStringList{"ucCollectionSelect1", "ucFilter1"}));
        PickText(List(sel, "ddlRangeGroup"), Texts(List(sel, "ddlRangeGroup")).value(1));
        QCOMPARE(f->CurrState, 1);

        // On the car-type road the results stay through every choice.
        CarTypesLink(f.frm.get());
        ucCarTypeSelect* car = f->ucCarTypeSelect1;
        PickText(List(car, "ddlCarType"), Texts(List(car, "ddlCarType")).value(4));
        f->ucSearchResultsPanel1->setVisible(true);
        f->CurrState = 10;
        PickText(List(car, "ddlProductGroup"), "Roof racks");
        PickText(List(car, "ddlPartFamily"), "Base carriers");
        PickText(List(car, "ddlRangeGroup"), "Aluminium base carrier");
        QCOMPARE(f->CurrState, 10);
        QCOMPARE(ShownControls(f.frm.get()),
                 (QStringList{"ucCarTypeSelect1", "ucFilterCarType1", "ucSearchResultsPanel1"}));
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Roads)
#include "tst_frmMain_Roads.moc"
