// The part-number list, the bottom menus, the search-results panel and the
// level panel, filled from the demo catalogue the normal build writes
// (build/demo-data), in English.

#include "snapshots.h"

#include "FlexGrid.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "TabControl.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "fnJETDataLayer.h"
#include "ucMainShowPanel.h"
#include "ucMenuUnterClose.h"
#include "ucMenuUnterFull.h"
#include "ucSearchResultsPanel.h"
#include "ucShowMatrix.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

QString DemoFolder() {
    // The folder is the application directory's parent plus "demo-data", made absolute; for
    // example, a program in build/bin reads build/demo-data.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../demo-data")).absolutePath();
}

// The demo catalogue, connected on first use; the texts the panels need.
struct Demo {
    // The one state every snapshot in this file shares; its address goes both to the data layer
    // and to the context.
    MainWindowState state;
    // This grid reaches the panels as their sort grid through the context.
    FlexGrid sortGrid;
    PanelContext context;
    bool connected = false;

    // Runs once, on the first call of TheDemo. The state goes to the data layer before connecting,
    // and the "ab"/"bis" texts are fetched only after connecting because they come from the data
    // layer.
    Demo() {
        state.m_UserLang = QStringLiteral("en");
        fnJETDataLayer::SetMainWindowState(&state);
        fnJETDataLayer::ConnectDatabase(DemoFolder() + QStringLiteral("/urvo.dat"));
        connected = fnJETDataLayer::bConnected();
        // A missing catalogue is only reported. Construction goes on, so the panels get whatever
        // the data layer returns while it is unconnected.
        if (!connected)
            QTextStream(stderr) << "demo catalogue missing: build the project first\n";
        state.strAB = Text("ab");
        state.strBIS = Text("bis");
        context.State = &state;
        context.MSFlexGridSort = &sortGrid;
        context.strPicturesPath = DemoFolder() + QStringLiteral("/ProdPics/");
        // Always answers true.
        context.CollectionRoadShown = [] { return true; };
    }
    static QString Text(const char* key) { return fnJETDataLayer::GetUIString(QLatin1String(key)); }
};

Demo& TheDemo() {
    // Function-local static: built on the first call, and the same object is returned afterwards.
    static Demo demo;
    return demo;
}

QString Status() {
    // Every colon is removed, not just a trailing one; for example, "Status:" would become "Status
    // :".
    return Demo::Text("Status:").remove(QLatin1Char(':')) + QStringLiteral(" :");
}

QString U4NumberHeader() {
    return Demo::Text("U4-Number").remove(QLatin1Char(':'));
}

// The first range group of the demo catalogue with more than `minimum`
// part numbers (with colours and sizes when asked), and the names of its
// levels.
struct RangeGroupPath {
    QStringList names;
    std::shared_ptr<cRangeGroup> rangeGroup;
    ListResult<cProduct> products;
};

RangeGroupPath FindRangeGroup(int minimum, bool withColours = false) {
    // Called only so that the catalogue is connected before the walk.
    TheDemo();
    const ListResult<cCollection> sections = fnJETDataLayer::GetCollections();
    // value_or gives an empty list when a level fails, so that branch is skipped instead of ending
    // the search.
    for (const auto& section : sections.value_or(CatalogueList<cCollection>{}))
        for (const auto& group : section->GetProductGroups().value_or(CatalogueList<cProductGroup>{}))
            for (const auto& family : group->GetPartFamilies().value_or(CatalogueList<cPartFamily>{}))
                for (const auto& range : family->GetRangeGroups().value_or(CatalogueList<cRangeGroup>{})) {
                    ListResult<cProduct> products = range->GetProducts();
                    // Only "more than minimum" counts: with minimum 10, a range group of 10
                    // products is skipped and one of 11 is kept.
                    if (!products || products->size() <= minimum)
                        continue;
                    // The first product's short info is loaded before its Color and Size are
                    // tested.
                    products->first()->GetShortInfo();
                    if (withColours &&
                        (products->first()->Color.isEmpty() || products->first()->Size.isEmpty()))
                        continue;
                    return {
                        {section->Description, group->Description, family->Description, range->Description},
                        range,
                        products};
                }
    // If nothing qualifies, the result has empty names, a null rangeGroup and default products;
    // callers test rangeGroup or simply add no rows.
    return {};
}

void FillList(ucShowMatrix* list, const ListResult<cProduct>& products, int rows) {
    list->SetU4Number(U4NumberHeader());
    list->SetDescription(Demo::Text("Description"));
    list->SetCarType(Demo::Text("CarType"));
    list->SetColor(Demo::Text("Color"));
    list->SetSize(Demo::Text("Size"));
    list->SetSteering(Demo::Text("Steering"));
    list->ClearFlexGrid();
    // Car-type mode is set after clearing and before any rows are added.
    list->LetCarTypeMode(true);
    int n = 0;
    for (const auto& product : products.value_or(CatalogueList<cProduct>{})) {
        // n counts the products taken: with rows 10, products 0 to 9 are added and the eleventh
        // ends the loop.
        if (n++ == rows)
            break;
        product->GetShortInfo();
        QStringList carTypes;
        for (const auto& carType : product->GetCarTypes().value_or(CatalogueList<cCarType>{}))
            carTypes << ucMainShowPanel::CarTypeText(*carType, TheDemo().state.strAB, TheDemo().state.strBIS);
        // The number column is "U4" followed by the ID with no space, e.g. ID 3012101 gives
        // "U43012101".
        list->AddItemFlexGrid(QStringLiteral("U4") + QString::number(product->ID), product->Description,
                              carTypes.mid(0, 2).join(QStringLiteral(", ")), product->Color, product->Size,
                              product->Steering);
    }
    list->FillLabelsFromFlexGrid(1);
}

QWidget* List() {
    auto* list = new ucShowMatrix;
    list->LetWidth(8260);
    // The search asks for more than 10 products with colour and size on the first one, so all 10
    // rows fill when such a group exists.
    FillList(list, FindRangeGroup(10, true).products, 10);
    return list;
}

QWidget* MenuClose() {
    auto* menu = new ucMenuUnterClose;
    menu->LetWidth(8260);
    menu->SetCloseButtonCaption(Demo::Text("Close"));
    return menu;
}

QWidget* MenuFull() {
    auto* menu = new ucMenuUnterFull(&TheDemo().context);
    menu->LetWidth(8260);
    menu->SetCloseButtonCaption(Demo::Text("Close"));
    menu->SetNextButtonCaption(Demo::Text("Weiter"));
    menu->SetBackButtonCaption(Demo::Text("Back"));
    menu->SetStatusCaption(Status());
    menu->SetPageStatus(11, 20, 37);
    return menu;
}

void ApplyTexts(ucSearchResultsPanel* panel) {
    panel->SetSearchResultsStr(Demo::Text("SearchResult"));
    panel->SetNothingFoundStr(Demo::Text("Product not found"));
    panel->SetU4NumberStr(U4NumberHeader());
    panel->SetCarTypeStr(Demo::Text("CarType"));
    panel->SetSteeringStr(Demo::Text("Steering"));
    panel->SetColorStr(Demo::Text("Color"));
    panel->SetSizeStr(Demo::Text("Size"));
    panel->SetCloseStr(Demo::Text("Close"));
    panel->SetNextStr(Demo::Text("Weiter"));
    panel->SetBackStr(Demo::Text("Back"));
    panel->SetStatusStr(Status());
    panel->SetDescriptionStr(Demo::Text("Description"));
}

QWidget* SearchResults() {
    auto* panel = new ucSearchResultsPanel(&TheDemo().context);
    panel->LetWidth(8500);
    ApplyTexts(panel);
    // An empty search text with zero for every filter; every product the search returns is listed,
    // with no row limit.
    const ListResult<cProduct> found = fnJETDataLayer::SearchProducts(QString(), 0, 0, 0);
    panel->SetCarTypeMode(false);
    panel->ClearFlexGrid();
    for (const auto& product : found.value_or(CatalogueList<cProduct>{}))
        panel->AddItemFlexGrid(QStringLiteral("U4") + QString::number(product->ID), product->Description,
                               QString(), product->Color, product->Size, product->Steering);
    panel->FillLabelsFromFlexGrid(1);
    return panel;
}

void ApplyTexts(ucMainShowPanel* panel) {
    panel->SetProductSectionStr(Demo::Text("Collection"));
    panel->SetProductGroupStr(Demo::Text("ProductGroup"));
    // The singular and plural setters get the same text.
    panel->SetProductGroupsStr(Demo::Text("ProductGroup"));
    panel->SetPartFamilyStr(Demo::Text("PartFamily"));
    panel->SetPartFamiliesStr(Demo::Text("PartFamily"));
    panel->SetRangeGroupStr(Demo::Text("RangeGroup"));
    panel->SetRangeGroupsStr(Demo::Text("RangeGroup"));
    panel->SetProductsStr(Demo::Text("Product"));
    // The first tab's count label uses "U4-Nr. Count:", while the second tab's column header uses
    // the text without its colon.
    panel->SetU4NumberStr(Demo::Text("U4-Nr. Count:"));
    panel->SetProducerStr(Demo::Text("Producer:"));
    panel->SetPictureStr(Demo::Text("Picture"));
    panel->SetDescriptionStr(Demo::Text("Description"));
    panel->SetCloseStr(Demo::Text("Close"));
    panel->SetNextStr(Demo::Text("Weiter"));
    panel->SetBackStr(Demo::Text("Back"));
    panel->SetStatusStr(Status());
    panel->SetU4NumberTab2(U4NumberHeader());
    panel->SetCarTypeStr(Demo::Text("CarType"));
    panel->SetSteeringTab2(Demo::Text("Steering"));
    panel->SetColorTab2(Demo::Text("Color"));
    panel->SetSizeTab2(Demo::Text("Size"));
}

// The level panel as the product-section road shows a product section, with
// the picture section open; or its second tab, the section's product groups.
QWidget* LevelPanel1(bool listTab) {
    // Set on the shared context before the panel is built; it stays true for every later snapshot
    // that uses the context.
    TheDemo().context.bShowPictures = true;
    auto* panel = new ucMainShowPanel(&TheDemo().context);
    panel->LetWidth(8500);
    ApplyTexts(panel);
    const ListResult<cCollection> sections = fnJETDataLayer::GetCollections();
    // Without any section, the panel is returned with only its texts.
    if (!sections || sections->isEmpty())
        return panel;
    const auto& section = sections->first();
    panel->SetCaption(section->Description);
    // The panel is reset for level 1 before the section's values go in, as LevelPanel4 resets for
    // 4.
    panel->ResetControl(1);
    panel->SetProductSectionMode(section->Description);
    panel->SetPicturePath(fnJETDataLayer::GetCollectionImage(section->ID));
    panel->SetProductSection(section->Description);
    panel->SetProductGroups(section->GetProductGroups());
    if (listTab)
        panel->findChild<TabControl*>(QStringLiteral("SSActiveTabs1"))->SetCurrentTab(2);
    return panel;
}

QWidget* LevelPanel4(bool listTab) {
    TheDemo().context.bShowPictures = true;
    auto* panel = new ucMainShowPanel(&TheDemo().context);
    panel->LetWidth(8500);
    ApplyTexts(panel);
    // A range group with more than 10 products, with no colour or size required.
    const RangeGroupPath path = FindRangeGroup(10);
    if (!path.rangeGroup)
        return panel;
    // A separate range group with only the ID copied; GetProducerAndImage loads the Producers read
    // below.
    cRangeGroup rangeGroup;
    rangeGroup.ID = path.rangeGroup->ID;
    rangeGroup.GetProducerAndImage();
    QStringList carTypes;
    for (const auto& carType : rangeGroup.GetCarTypes().value_or(CatalogueList<cCarType>{}))
        carTypes << carType->Description;
    // QStringList::sort orders the car types case-sensitively before they are joined.
    carTypes.sort();

    panel->SetCaption(path.names.join(QStringLiteral(" / ")));
    panel->ResetControl(4);
    // When rangeGroup is set, names holds four entries: section, group, family and range.
    panel->SetProductSection(path.names.at(0));
    panel->SetProductGroup(path.names.at(1));
    panel->SetPartFamily(path.names.at(2));
    panel->SetRangeGroup(path.names.at(3));
    panel->SetCarTypes(carTypes.join(QStringLiteral(", ")));
    // The count covers all the group's products, e.g. 14 gives "14", not the 10-row cap of the
    // list snapshot.
    panel->SetU4Quantity(QString::number(path.products->size()));
    panel->SetProducer(rangeGroup.Producers.value_or(QStringList{}).join(QStringLiteral(", ")));
    panel->SetDescription(rangeGroup.GetRangeGroupDescription());
    panel->SetPicturePath(fnJETDataLayer::GetRangeGroupImage(rangeGroup.ID));
    if (listTab) {
        // What the main window does when the user opens tab 2.
        panel->SetProducts(path.products);
        panel->findChild<TabControl*>(QStringLiteral("SSActiveTabs1"))->SetCurrentTab(2);
    }
    return panel;
}

} // namespace

QList<Snapshot> SnapshotsD() {
    return {
        {"ucShowMatrix_10rows", List},
        {"ucMenuUnterClose", MenuClose},
        {"ucMenuUnterFull", MenuFull},
        {"ucSearchResultsPanel", SearchResults},
        {"ucMainShowPanel_level1", [] { return LevelPanel1(false); }},
        {"ucMainShowPanel_level1_list", [] { return LevelPanel1(true); }},
        {"ucMainShowPanel_level4", [] { return LevelPanel4(false); }},
        {"ucMainShowPanel_level4_list", [] { return LevelPanel4(true); }},
    };
}
