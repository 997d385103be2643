// The product-section road of the main window: product section, product
// group, part family, range group and part number chosen in
// ucCollectionSelect1, the range group's facets in ucFilter1, and every level
// of the first four shown in the level panel. Also the placement under a
// filter and the part-number tab's hand-over, which serve both roads.

#include "frmMain.h"

#include "ScreenPointer.h"
#include "Scroller.h"
#include "cCollection.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"
#include "ctProgessBar.h"
#include "fnJETDataLayer.h"
#include "frmMain_Lists.h"
#include "frmProgress.h"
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

#include <QCoreApplication>

#include <functional>

using namespace MainWindowLists;

namespace {
constexpr qint32 kClosedFilterHeight = 480; // the header row a closed filter shows
constexpr qint32 kStateFilterResults = 11;  // filter results on this road
} // namespace

void frmMain::ConnectCollectionRoad() {
    connect(ucMenuPanel1, &ucMenuPanel::OnCollectionSelectClick, this,
            &frmMain::ucMenuPanel1_OnCollectionSelectClick);
    auto* sel = ucCollectionSelect1;
    connect(sel, &ucCollectionSelect::OnOwnerSelect, this, &frmMain::ucCollectionSelect1_OnOwnerSelect);
    connect(sel, &ucCollectionSelect::OnProductGroupSelect, this,
            &frmMain::ucCollectionSelect1_OnProductGroupSelect);
    connect(sel, &ucCollectionSelect::OnPartFamilySelect, this,
            &frmMain::ucCollectionSelect1_OnPartFamilySelect);
    connect(sel, &ucCollectionSelect::OnRangeGroupSelect, this,
            &frmMain::ucCollectionSelect1_OnRangeGroupSelect);
    connect(sel, &ucCollectionSelect::OnProductSelect, this, &frmMain::ucCollectionSelect1_OnProductSelect);
    connect(sel, &ucCollectionSelect::OnOwnerShowClick, this, &frmMain::ucCollectionSelect1_OnOwnerShowClick);
    connect(sel, &ucCollectionSelect::OnProductGroupShowClick, this,
            &frmMain::ucCollectionSelect1_OnProductGroupShowClick);
    connect(sel, &ucCollectionSelect::OnPartFamilyShowClick, this,
            &frmMain::ucCollectionSelect1_OnPartFamilyShowClick);
    connect(sel, &ucCollectionSelect::OnRangeGroupShowClick, this,
            &frmMain::ucCollectionSelect1_OnRangeGroupShowClick);
    connect(ucMainShowPanel1, &ucMainShowPanel::OnTabChange, this, &frmMain::ucMainShowPanel1_OnTabChange);
}

// ---- Menu click ------------------------------------------------------------

// Leaves the pointer alone.
void frmMain::ucMenuPanel1_OnCollectionSelectClick() {
    CurrState = 0;
    // The road stands alone beside the menu.
    for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{
             ucHelpPage1, ucMainShowPanel1, ucAdvancedSearch1, ucCarTypeSelect1, ucFilterCarType1,
             ucSearchResultsPanel1, ucProductShowPanel1})
        w->setVisible(false);
    currHeight = Scroller1->Height() + lBorder;
    SetFrameMain();
    const CatalogueList<cCollection> sections = OrEmpty(fnJETDataLayer::GetCollections());
    ucCollectionSelect1->ClearCollections();
    FillList(MSFlexGridSort, SelectPlaceholder(), DescriptionEntries(sections), Order::AsGiven,
             std::bind_front(&ucCollectionSelect::AddCollectionItem, ucCollectionSelect1));
    // The selection under the menu's top, its filter beneath it.
    ucCollectionSelect1->Move(ucMenuPanel1->Width() + 100, ucMenuPanel1->Top() + 80);
    ucFilter1->Move(ucMenuPanel1->Width(), ucCollectionSelect1->Top() + ucCollectionSelect1->Height(),
                    ucRightBorder1->Left() - 320 - ucMenuPanel1->Width(), ucFilter1->Height());
    ucFilter1->SetOpen();
    ucFilter1->setVisible(true);
    ucCollectionSelect1->setVisible(true);
}

// ---- Choices at levels 1 to 3 ----------------------------------------------
//
// A list the catalogue cannot deliver counts as empty: the next level is
// emptied and holds its placeholder alone, so that no entry of another parent
// stays selectable.

void frmMain::ucCollectionSelect1_OnOwnerSelect(qint32 OwnerID) {
    {
        HourglassScope hourglass;
        cCollection section;
        section.ID = OwnerID;
        HideForChoice(true);
        RefillLevel(MSFlexGridSort, ucCollectionSelect1, section.GetProductGroups(),
                    &ucSelectBase::SetProductGroupsList, &ucSelectBase::ClearProductGroups,
                    &ucSelectBase::AddProductGroupItem);
    }
    SetHeightMain();
}

void frmMain::ucCollectionSelect1_OnProductGroupSelect(qint32 ProductGroupID) {
    {
        HourglassScope hourglass;
        cProductGroup group;
        group.ID = ProductGroupID;
        HideForChoice(true);
        RefillLevel(MSFlexGridSort, ucCollectionSelect1, group.GetPartFamilies(),
                    &ucSelectBase::SetPartFamiliesList, &ucSelectBase::ClearPartFamilies,
                    &ucSelectBase::AddPartFamilyItem);
    }
    SetHeightMain();
}

void frmMain::ucCollectionSelect1_OnPartFamilySelect(qint32 PartFamilyID) {
    {
        HourglassScope hourglass;
        cPartFamily family;
        family.ID = PartFamilyID;
        HideForChoice(true);
        RefillLevel(MSFlexGridSort, ucCollectionSelect1, family.GetRangeGroups(),
                    &ucSelectBase::SetRangeGroupsList, &ucSelectBase::ClearRangeGroups,
                    &ucSelectBase::AddRangeGroupItem);
    }
    SetHeightMain();
}

// The detail and the level panel give way to a choice; the results panel as
// well at levels 1 to 3 of this road.
void frmMain::HideForChoice(bool results) {
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    if (results)
        ucSearchResultsPanel1->setVisible(false);
}

// ---- Range-group and part-number choice ------------------------------------

void frmMain::ucCollectionSelect1_OnRangeGroupSelect(qint32 RangeGroupID) {
    // Filter results stay on screen, and so does their state: closing a
    // detail opened from one of their links shows them again.
    if (!(CurrState == kStateFilterResults && ucSearchResultsPanel1->Visible()))
        CurrState = 1;
    {
        HourglassScope hourglass;
        cRangeGroup rangeGroup;
        rangeGroup.ID = RangeGroupID;
        HideForChoice(false);
        // The range group's part numbers, then the filter's lists.
        const CatalogueList<cProduct> products = OrEmpty(rangeGroup.GetProducts());
        ucCollectionSelect1->SetProductsList(products);
        ucCollectionSelect1->ClearProducts();
        FillList(MSFlexGridSort, SelectPlaceholder(), PartNumberEntries(products), Order::AsGiven,
                 std::bind_front(&ucCollectionSelect::AddProductItem, ucCollectionSelect1));
        const CatalogueList<cCarType> carTypes = OrEmpty(rangeGroup.GetCarTypes());
        ucFilter1->ClearCarTypes();
        if (!carTypes.isEmpty())
            FillList(MSFlexGridSort, CarTypeFacetPlaceholder(), CarTypeEntries(carTypes, strAB, strBIS),
                     Order::Sorted, std::bind_front(&ucFilter::AddCarType, ucFilter1));
        const CatalogueList<cSteering> steerings = OrEmpty(rangeGroup.GetSteerings());
        ucFilter1->ClearSteerings();
        if (!steerings.isEmpty()) {
            ucFilter1->AddSteering(FacetPlaceholder(), 0);
            SteeringEntries(MSFlexGridSort, steerings, std::bind_front(&ucFilter::AddSteering, ucFilter1));
        }
        const CatalogueList<cColor> colors = OrEmpty(rangeGroup.GetColors());
        ucFilter1->ClearColors();
        if (!colors.isEmpty())
            FillList(MSFlexGridSort, FacetPlaceholder(), DescriptionEntries(colors), Order::Sorted,
                     std::bind_front(&ucFilter::AddColor, ucFilter1));
        const CatalogueList<cSize> sizes = OrEmpty(rangeGroup.GetSizes());
        ucFilter1->ClearSizes();
        if (!sizes.isEmpty())
            FillList(MSFlexGridSort, FacetPlaceholder(), DescriptionEntries(sizes), Order::Sorted,
                     std::bind_front(&ucFilter::AddSize, ucFilter1));
    }
    SetHeightMain();
}

// The part number is opened by its show arrow only.
void frmMain::ucCollectionSelect1_OnProductSelect(qint32) {
    HideForChoice(false);
    SetHeightMain();
}

// ---- Show clicks -------------------------------------------------------------

void frmMain::BeginShowClick(bool productsPending, qint32 state) {
    Screen::SetMousePointer(Screen::MousePointer::Hourglass);
    bProductsPending = productsPending;
    NextBackButtonClicked = false;
    CurrState = state;
}

// The end every show click of both roads shares: the level panel under the
// road's filter, shown, the pointer back, the frame's height.
void frmMain::EndShowClick(const ucFilterBase* filter) {
    PlaceUnderFilter(ucMainShowPanel1, filter);
    ucMainShowPanel1->setVisible(true);
    Screen::SetMousePointer(Screen::MousePointer::Default);
    SetHeightMain();
}

void frmMain::PlaceUnderFilter(TwipsWidget* P, const ucFilterBase* filter) {
    const qint32 top =
        filter->GetOpen() ? filter->Top() + filter->Height() : filter->Top() + kClosedFilterHeight;
    P->Move(filter->Left(), top, filter->Width(), P->Height());
}

// The panel's title and wrapped rows are measured at its width: it takes its
// final Left and Width before the first text arrives, whichever road it was
// last shown on.
void frmMain::PlaceLevelPanelBeside(const ucFilterBase* filter) {
    ucMainShowPanel1->Move(filter->Left(), ucMainShowPanel1->Top(), filter->Width(),
                           ucMainShowPanel1->Height());
}

void frmMain::ucCollectionSelect1_OnOwnerShowClick(const QString& OwnerName, qint32 OwnerID) {
    BeginShowClick(false, 1);
    ucProductShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilter1);
    ucMainShowPanel1->SetCaption(OwnerName);
    ucMainShowPanel1->ResetControl(1);
    ucMainShowPanel1->SetProductSectionMode(OwnerName);
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetCollectionImage(OwnerID));
    ucMainShowPanel1->SetProductSection(OwnerName);
    ucMainShowPanel1->SetProductGroups(ucCollectionSelect1->ProductGroupsList());
    EndShowClick(ucFilter1);
}

void frmMain::ucCollectionSelect1_OnProductGroupShowClick(qint32 ProductGroupID,
                                                          const QString& CollectionName,
                                                          const QString& ProductGroupName) {
    BeginShowClick(false, 1);
    ucProductShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilter1);
    ucMainShowPanel1->SetCaption(CollectionName + QStringLiteral(" / ") + ProductGroupName);
    ucMainShowPanel1->ResetControl(2);
    ucMainShowPanel1->SetProductSection(CollectionName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPartFamilies(ucCollectionSelect1->PartFamiliesList());
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetProductGroupImage(ProductGroupID));
    EndShowClick(ucFilter1);
}

void frmMain::ucCollectionSelect1_OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CollectionName,
                                                        const QString& ProductGroupName,
                                                        const QString& PartFamilyName) {
    BeginShowClick(false, 1);
    ucProductShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilter1);
    ucMainShowPanel1->SetCaption(CollectionName + QStringLiteral(" / ") + ProductGroupName +
                                 QStringLiteral(" / ") + PartFamilyName);
    ucMainShowPanel1->ResetControl(3);
    ucMainShowPanel1->SetProductSection(CollectionName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPartFamily(PartFamilyName);
    ucMainShowPanel1->SetRangeGroups(ucCollectionSelect1->RangeGroupsList());
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetPartFamilyImage(PartFamilyID));
    EndShowClick(ucFilter1);
}

void frmMain::ucCollectionSelect1_OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CollectionName,
                                                        const QString& ProductGroupName,
                                                        const QString& PartFamilyName,
                                                        const QString& RangeGroupName) {
    BeginShowClick(true, 1);
    ucProductShowPanel1->setVisible(false);
    ucMainShowPanel1->setVisible(false);
    ucSearchResultsPanel1->setVisible(false);
    PlaceLevelPanelBeside(ucFilter1);
    ucMainShowPanel1->SetCaption(
        QStringList{CollectionName, ProductGroupName, PartFamilyName, RangeGroupName}.join(
            QStringLiteral(" / ")));
    ucMainShowPanel1->ResetControl(4);
    // Row 1 is the product section.
    ucMainShowPanel1->SetProductSection(CollectionName);
    ucMainShowPanel1->SetProductGroup(ProductGroupName);
    ucMainShowPanel1->SetPartFamily(PartFamilyName);
    ucMainShowPanel1->SetRangeGroup(RangeGroupName);
    SetRangeGroupDetails(RangeGroupID, ucCollectionSelect1);
    EndShowClick(ucFilter1);
}

// A range group's picture and producers, the labels of every car type fitting
// one of its part numbers, the count of the road's stored part numbers, and
// its (empty) description.
void frmMain::SetRangeGroupDetails(qint32 RangeGroupID, const ucSelectBase* road) {
    cRangeGroup rangeGroup;
    rangeGroup.ID = RangeGroupID;
    rangeGroup.GetProducerAndImage();
    ucMainShowPanel1->SetCarTypes(
        JoinedCarTypeLabels(MSFlexGridSort, OrEmpty(rangeGroup.GetCarTypes()), strAB, strBIS));
    ucMainShowPanel1->SetU4Quantity(QString::number(OrEmpty(road->ProductsList()).size()));
    ucMainShowPanel1->SetProducer(JoinedText(rangeGroup.Producers.value_or(QStringList())));
    ucMainShowPanel1->SetDescription(rangeGroup.GetRangeGroupDescription());
    ucMainShowPanel1->SetPicturePath(fnJETDataLayer::GetRangeGroupImage(RangeGroupID));
}

// ---- Part-number tab hand-over (both roads) -----------------------------------

void frmMain::ucMainShowPanel1_OnTabChange() {
    // The hand-over lets paint events and timers through, never user input;
    // should anything start it again meanwhile, that does nothing.
    if (m_bHandingOver)
        return;
    m_bHandingOver = true;

    // Up to ten part numbers are handed over without the progress window.
    if (ucMainShowPanel1->GetU4Quantity() <= 10) {
        HandOverProducts(nullptr);
    } else {
        // The progress window lives until the list is built; the panel
        // reaches its bar only meanwhile.
        frmProgress* progress = frmProgress::Instance([this] { return WindowTwips(); });
        progress->ctProgessBar1->SetValue(0);
        progress->ctProgessBar1->SetMax(ucMainShowPanel1->GetU4Quantity());
        Context.ProgressBar = progress->ctProgessBar1;
        HandOverProducts(progress);
        Context.ProgressBar = nullptr;
        frmProgress::Unload();
    }
    m_bHandingOver = false;
}

// The car-type road is tested first; each road hands over its own stored
// list while its selection control is visible.
void frmMain::HandOverProducts(QWidget* progress) {
    for (ucSelectBase* road : std::initializer_list<ucSelectBase*>{ucCarTypeSelect1, ucCollectionSelect1}) {
        if (!road->Visible() || !bProductsPending)
            continue;
        if (progress)
            progress->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ucMainShowPanel1->SetProducts(road->ProductsList());
        bProductsPending = false;
    }
}
