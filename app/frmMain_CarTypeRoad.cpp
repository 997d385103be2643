// The car-type road of the main window: a car type, then product group, part
// family, range group and part number chosen in ucCarTypeSelect1, each level
// offering only what is linked to the chosen car type; the range group's
// facets in ucFilterCarType1; every level of the first four shown in the
// level panel. The twin of the product-section road.

#include "frmMain.h"

#include "ScreenPointer.h"
#include "Scroller.h"
#include "cCarType.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"
#include "fnJETDataLayer.h"
#include "frmMain_Lists.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucRightBorder.h"
#include "ucSearchResultsPanel.h"

#include <functional>

using namespace MainWindowLists;

void frmMain::ConnectCarTypeRoad() {
    connect(ucMenuPanel1, &ucMenuPanel::OnCarTypeClick, this, &frmMain::ucMenuPanel1_OnCarTypeClick);
    auto* sel = ucCarTypeSelect1;
    connect(sel, &ucCarTypeSelect::OnCarTypeSelect, this, &frmMain::ucCarTypeSelect1_OnCarTypeSelect);
    connect(sel, &ucCarTypeSelect::OnProductGroupSelect, this,
            &frmMain::ucCarTypeSelect1_OnProductGroupSelect);
    connect(sel, &ucCarTypeSelect::OnPartFamilySelect, this, &frmMain::ucCarTypeSelect1_OnPartFamilySelect);
    connect(sel, &ucCarTypeSelect::OnRangeGroupSelect, this, &frmMain::ucCarTypeSelect1_OnRangeGroupSelect);
    connect(sel, &ucCarTypeSelect::OnProductSelect, this, &frmMain::ucCarTypeSelect1_OnProductSelect);
    connect(sel, &ucCarTypeSelect::OnCarTypeShowClick, this, &frmMain::ucCarTypeSelect1_OnCarTypeShowClick);
    connect(sel, &ucCarTypeSelect::OnProductGroupShowClick, this,
            &frmMain::ucCarTypeSelect1_OnProductGroupShowClick);
    connect(sel, &ucCarTypeSelect::OnPartFamilyShowClick, this,
            &frmMain::ucCarTypeSelect1_OnPartFamilyShowClick);
    connect(sel, &ucCarTypeSelect::OnRangeGroupShowClick, this,
            &frmMain::ucCarTypeSelect1_OnRangeGroupShowClick);
}

// ---- Menu click ------------------------------------------------------------

// Leaves the pointer alone.
void frmMain::ucMenuPanel1_OnCarTypeClick() {
    // CurrState 2 marks choosing on this road; each of its show clicks below passes 3 to
    // BeginShowClick instead.
    CurrState = 2;
    // The road stands alone beside the menu.
    for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{
             ucHelpPage1, ucMainShowPanel1, ucAdvancedSearch1, ucCollectionSelect1, ucFilter1,
             ucSearchResultsPanel1, ucProductShowPanel1})
        w->setVisible(false);
    // With no content panel to follow, the frame is sized from the scroller's height plus lBorder.
    // The layout counts the window height as client height plus lBorder, so this fills the visible
    // area before SetFrameMain lays it out.
    currHeight = Scroller1->Height() + lBorder;
    SetFrameMain();
    // OrEmpty turns a list the catalogue cannot deliver into an empty one, so the selection then
    // holds only the placeholder row.
    const CatalogueList<cCarType> carTypes = OrEmpty(fnJETDataLayer::GetCarTypes());
    // Cleared first, so that a second menu click does not append the car types again beneath the
    // old rows.
    ucCarTypeSelect1->ClearCarTypes();
    // The placeholder row comes first, then one entry per car type formed with strAB and strBIS,
    // in the catalogue's order, each added through AddCarTypeItem.
    FillList(MSFlexGridSort, SelectPlaceholder(), CarTypeEntries(carTypes, strAB, strBIS), Order::AsGiven,
             std::bind_front(&ucCarTypeSelect::AddCarTypeItem, ucCarTypeSelect1));
    // The selection under the menu's top, its filter beneath it.
    ucCarTypeSelect1->Move(ucMenuPanel1->Width() + 100, ucMenuPanel1->Top() + 80);
    // The filter stands directly under the selection and runs from the same left to 320 twips
    // short of the right border. For example, with a menu 2000 wide and the border at 12000, Left
    // is 2100 and Width is 12000 - 320 - 2100 = 9580.
    ucFilterCarType1->Move(ucMenuPanel1->Width() + 100, ucCarTypeSelect1->Top() + ucCarTypeSelect1->Height(),
                           ucRightBorder1->Left() - 320 - (ucMenuPanel1->Width() + 100),
                           ucFilterCarType1->Height());
    // The filter starts open; PlaceUnderFilter puts the later panels under the open or the closed
    // filter accordingly.
    ucFilterCarType1->SetOpen();
    ucFilterCarType1->setVisible(true);
    ucCarTypeSelect1->setVisible(true);
}

// ---- Choices at levels 1 to 3 ----------------------------------------------
//
// As on the other road, but the results panel keeps its state, and a list the
// catalogue cannot deliver counts as empty.

void frmMain::ucCarTypeSelect1_OnCarTypeSelect(qint32 CarTypeID) {
    {
        // The braces end this scope before SetHeightMain, so the layout runs after the fetch and
        // the refill are done.
        HourglassScope hourglass;
        cCarType carType;
        // The object only carries the chosen car type's ID into the query, which returns only the
        // product groups linked to it.
        carType.ID = CarTypeID;
        // HideForChoice(false) hides the detail and level panels, while any search results stay as
        // they are.
        HideForChoice(false);
        // RefillLevel is handed the product-group level's list setter, clear and add, the same
        // three steps the range-group handler runs by hand for part numbers.
        RefillLevel(MSFlexGridSort, ucCarTypeSelect1, carType.GetProductGroups(),
                    &ucSelectBase::SetProductGroupsList, &ucSelectBase::ClearProductGroups,
                    &ucSelectBase::AddProductGroupItem);
    }
    // The panels just hidden no longer count, so currHeight is recomputed from whatever content
    // panel is still visible.
    SetHeightMain();
}

void frmMain::ucCarTypeSelect1_OnProductGroupSelect(qint32 CarTypeID, qint32 ProductGroupID) {
    {
        HourglassScope hourglass;
        cCarType carType;
        carType.ID = CarTypeID;
        HideForChoice(false);
        // The part families offered are those of the chosen product group that are also linked to
        // the car type.
        RefillLevel(MSFlexGridSort, ucCarTypeSelect1, carType.GetPartFamilies(ProductGroupID),
                    &ucSelectBase::SetPartFamiliesList, &ucSelectBase::ClearPartFamilies,
                    &ucSelectBase::AddPartFamilyItem);
    }
    SetHeightMain();
}

void frmMain::ucCarTypeSelect1_OnPartFamilySelect(qint32 CarTypeID, qint32 ProductGroupID,
                                                  qint32 PartFamilyID) {
    {
        HourglassScope hourglass;
        cCarType carType;
        carType.ID = CarTypeID;
        HideForChoice(false);
        // Range groups are narrowed by car type, product group and part family together.
        RefillLevel(MSFlexGridSort, ucCarTypeSelect1, carType.GetRangeGroups(ProductGroupID, PartFamilyID),
                    &ucSelectBase::SetRangeGroupsList, &ucSelectBase::ClearRangeGroups,
                    &ucSelectBase::AddRangeGroupItem);
    }
    SetHeightMain();
}

// ---- Range-group and part-number choice ------------------------------------

// CurrState is not changed. Every facet counts only the range group's part
// numbers linked to the chosen car type.
void frmMain::ucCarTypeSelect1_OnRangeGroupSelect(qint32 CarTypeID, qint32 ProductGroupID,
                                                  qint32 PartFamilyID, qint32 RangeGroupID) {
    {
        HourglassScope hourglass;
        cCarType carType;
        carType.ID = CarTypeID;
        HideForChoice(false);
        // The range group's part numbers, then the filter's lists.
        const CatalogueList<cProduct> products =
            OrEmpty(carType.GetProducts(ProductGroupID, PartFamilyID, RangeGroupID));
        // The list is stored before the rows are rebuilt; the range-group show click's hand-over
        // reads this stored list, not the rows.
        ucCarTypeSelect1->SetProductsList(products);
        ucCarTypeSelect1->ClearProducts();
        FillList(MSFlexGridSort, SelectPlaceholder(), PartNumberEntries(products), Order::AsGiven,
                 std::bind_front(&ucCarTypeSelect::AddProductItem, ucCarTypeSelect1));
        // The steering facet is filled by SteeringEntries itself rather than FillList, with its
        // placeholder added by hand under value 0.
        const CatalogueList<cSteering> steerings = OrEmpty(carType.GetSteerings(RangeGroupID));
        ucFilterCarType1->ClearSteerings();
        // An empty list leaves the combo with no rows at all, not even the placeholder; the same
        // holds for colours and sizes.
        if (!steerings.isEmpty()) {
            ucFilterCarType1->AddSteering(FacetPlaceholder(), 0);
            SteeringEntries(MSFlexGridSort, steerings,
                            std::bind_front(&ucFilterCarType::AddSteering, ucFilterCarType1));
        }
        const CatalogueList<cColor> colors = OrEmpty(carType.GetColors(RangeGroupID));
        ucFilterCarType1->ClearColors();
        if (!colors.isEmpty())
            FillList(MSFlexGridSort, FacetPlaceholder(), DescriptionEntries(colors), Order::Sorted,
                     std::bind_front(&ucFilterCarType::AddColor, ucFilterCarType1));
        const CatalogueList<cSize> sizes = OrEmpty(carType.GetSizes(RangeGroupID));
        ucFilterCarType1->ClearSizes();
        if (!sizes.isEmpty())
            FillList(MSFlexGridSort, FacetPlaceholder(), DescriptionEntries(sizes), Order::Sorted,
                     std::bind_front(&ucFilterCarType::AddSize, ucFilterCarType1));
    }
    SetHeightMain();
}

// Choosing a part number fetches nothing; the product detail waits for its show click, handled in
// the detail section.
void frmMain::ucCarTypeSelect1_OnProductSelect(qint32) {
    HideForChoice(false);
    SetHeightMain();
}

// ---- Show clicks -------------------------------------------------------------
//
// Every level writes the car type into the first row (SetCarTypeMode); the
// panel stands under ucFilterCarType1.

void frmMain::ucCarTypeSelect1_OnCarTypeShowClick(qint32 CarTypeID, const QString& CarTypeName) {
    // false means no part numbers are pending at this level; only the range-group show click
    // passes true.
    BeginShowClick(false, 3);
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    // Left and Width are set before the caption and the rows, so that those texts are measured at
    // the panel's final width.
    PlaceLevelPanelBeside(ucFilterCarType1);
    ucMainShowPanel1->SetCaption(CarTypeName);
    // ResetControl gets the depth of the click: 1 for a car type, up to 4 for a range group.
    ucMainShowPanel1->ResetControl(1);
    ucMainShowPanel1->SetCarTypeMode(CarTypeName);
    // Only the car-type level sets the tab text as well.
    ucMainShowPanel1->SetCarTypeModeTab(CarTypeName);
    ucMainShowPanel1->SetProductGroups(ucCarTypeSelect1->ProductGroupsList());
    // Each show click takes the picture of its own level; the range group's comes from
    // SetRangeGroupDetails.
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetCarTypeImage(CarTypeID));
    EndShowClick(ucFilterCarType1);
}

void frmMain::ucCarTypeSelect1_OnProductGroupShowClick(qint32 ProductGroupID, const QString& CarTypeName,
                                                       const QString& ProductGroupName) {
    BeginShowClick(false, 3);
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilterCarType1);
    // For example, car type "A" and group "B" give the caption "A / B".
    ucMainShowPanel1->SetCaption(CarTypeName + QStringLiteral(" / ") + ProductGroupName);
    ucMainShowPanel1->ResetControl(2);
    ucMainShowPanel1->SetCarTypeMode(CarTypeName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetProductGroupImage(ProductGroupID));
    // The part families come from the list the selection stored at the last product-group choice,
    // so they are the car type's filtered ones.
    ucMainShowPanel1->SetPartFamilies(ucCarTypeSelect1->PartFamiliesList());
    EndShowClick(ucFilterCarType1);
}

void frmMain::ucCarTypeSelect1_OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CarTypeName,
                                                     const QString& ProductGroupName,
                                                     const QString& PartFamilyName) {
    BeginShowClick(false, 3);
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilterCarType1);
    ucMainShowPanel1->SetCaption(CarTypeName + QStringLiteral(" / ") + ProductGroupName +
                                 QStringLiteral(" / ") + PartFamilyName);
    ucMainShowPanel1->ResetControl(3);
    ucMainShowPanel1->SetCarTypeMode(CarTypeName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPartFamily(PartFamilyName);
    ucMainShowPanel1->SetRangeGroups(ucCarTypeSelect1->RangeGroupsList());
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetPartFamilyImage(PartFamilyID));
    EndShowClick(ucFilterCarType1);
}

void frmMain::ucCarTypeSelect1_OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CarTypeName,
                                                     const QString& ProductGroupName,
                                                     const QString& PartFamilyName,
                                                     const QString& RangeGroupName) {
    // true marks part numbers as pending; the level panel receives them through
    // ucMainShowPanel1_OnTabChange.
    BeginShowClick(true, 3);
    // The car type the part-number rows will be labelled with, whatever the
    // selection shows when the list is handed over.
    m_ShownCarTypeID = ucCarTypeSelect1->GetSelectedCarTypeID();
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    // Left and Width before the texts, as on the other road.
    PlaceLevelPanelBeside(ucFilterCarType1);
    // Joined in road order, e.g. "A / B / C / D"; an empty name still leaves its separators.
    ucMainShowPanel1->SetCaption(
        QStringList{CarTypeName, ProductGroupName, PartFamilyName, RangeGroupName}.join(
            QStringLiteral(" / ")));
    ucMainShowPanel1->ResetControl(4);
    // Row 1 is the car type.
    ucMainShowPanel1->SetCarTypeMode(CarTypeName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPartFamily(PartFamilyName);
    ucMainShowPanel1->SetRangeGroup(RangeGroupName);
    // Rows 5 to 8 are read through this road's selection, so they follow the car-type choice
    // rather than the product-section road.
    SetRangeGroupDetails(RangeGroupID, ucCarTypeSelect1);
    // The fitted panel ends up under ucFilterCarType1, open or closed, at its Left and Width.
    EndShowClick(ucFilterCarType1);
}
