// The searches and filters of the main window: the part-number search, the
// advanced search with its word search, the filter searches of both roads,
// and closing the results panel.

#include "frmMain.h"

#include "PartNumberText.h"
#include "ScreenPointer.h"
#include "Scroller.h"
#include "cCarType.h"
#include "cColor.h"
#include "cProduct.h"
#include "cSize.h"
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

#include <charconv>

using namespace MainWindowLists;

namespace {

// A closed filter shows only its header row.
constexpr qint32 kClosedFilterHeight = 480;

// Car type 18 fits every car type.
constexpr qint32 kEveryCarType = 18;

// Written directly: a search lists thousands of rows, and QString::number
// takes the general number formatting for each.
QString U4Text(qint32 number) {
    char text[16] = {'U', '4'};
    const char* end = std::to_chars(text + 2, text + sizeof text, number).ptr;
    return QString::fromLatin1(text, end - text);
}

} // namespace

void frmMain::ConnectSearch() {
    connect(ucMenuPanel1, &ucMenuPanel::OnU4SearchClick, this, &frmMain::ucMenuPanel1_OnU4SearchClick);
    connect(ucMenuPanel1, &ucMenuPanel::OnAdvSearchClick, this, &frmMain::ucMenuPanel1_OnAdvSearchClick);
    connect(ucAdvancedSearch1, &ucAdvancedSearch::SearchButtonClick, this,
            &frmMain::ucAdvancedSearch1_SearchButtonClick);
    connect(ucFilter1, &ucFilter::OnFilterSearchClick, this, &frmMain::ucFilter1_OnFilterSearchClick);
    connect(ucFilterCarType1, &ucFilterCarType::OnFilterSearchClick, this,
            &frmMain::ucFilterCarType1_OnFilterSearchClick);
    connect(ucSearchResultsPanel1, &ucSearchResultsPanel::panelClose, this,
            &frmMain::ucSearchResultsPanel1_panelClose);
}

// The results panel beside the menu at top, as wide as the room up to the
// right border allows.
void frmMain::PlaceSearchResults(qint32 top) {
    ucSearchResultsPanel1->LetLeft(ucMenuPanel1->Width() + 100);
    ucSearchResultsPanel1->LetTop(top);
    ucSearchResultsPanel1->LetWidth(ucRightBorder1->Left() - ucSearchResultsPanel1->Left() - 320);
}

// The last steps of every search: the list's first page, the height reflow,
// the panel shown.
void frmMain::ShowSearchResults() {
    ucSearchResultsPanel1->FillLabelsFromFlexGrid(1);
    FitFrameToPanel(ucSearchResultsPanel1);
    SetFrameMain();
    ucSearchResultsPanel1->LetVisible(true);
}

void frmMain::ucMenuPanel1_OnU4SearchClick(const QString& U4Number, bool flag) {
    // The hourglass until the search ends, however it ends.
    HourglassScope hourglass;

    // Whatever follows stands alone beside the menu.
    for (TwipsWidget* control : std::initializer_list<TwipsWidget*>{
             ucHelpPage1, ucMainShowPanel1, ucAdvancedSearch1, ucCarTypeSelect1, ucFilterCarType1,
             ucCollectionSelect1, ucFilter1, ucSearchResultsPanel1, ucProductShowPanel1})
        control->LetVisible(false);

    // A number typed in the menu closes its detail, a link goes back.
    ucProductShowPanel1->SetCloseStr(flag ? strClose : strBack);

    // From here on a failing step ends the search, with the view hidden,
    // whatever it threw (the detail fill passes on what it does not skip).
    try {
        // A number outside the Long range ends the search.
        const std::optional<qint32> number = PartNumberText::ReadU4Number(U4Number);
        if (!number)
            return;

        // A part number with all its texts opens in the detail panel.
        if (*number > 0) {
            cProduct product;
            product.ID = *number;
            if (product.CheckProduct()) {
                FillProductDetail(DetailCaller::ByNumber, product, {});
                return;
            }
        }

        // Anything else gives the empty list with its nothing-found text.
        PlaceSearchResults(ucMenuPanel1->Top() + 200);
        ucSearchResultsPanel1->SetCarTypeMode(false);
        ucSearchResultsPanel1->ClearFlexGrid();
        ShowSearchResults();
    } catch (...) {
    }
}

void frmMain::ucMenuPanel1_OnAdvSearchClick() {
    HourglassScope hourglass;
    CurrState = 5;

    for (TwipsWidget* control : std::initializer_list<TwipsWidget*>{
             ucHelpPage1, ucMainShowPanel1, ucCarTypeSelect1, ucFilterCarType1, ucSearchResultsPanel1,
             ucProductShowPanel1, ucCollectionSelect1, ucFilter1})
        control->LetVisible(false);

    currHeight = Scroller1->Height() + lBorder;
    SetFrameMain();

    ucAdvancedSearch1->Move(ucMenuPanel1->Width() + 100, ucMenuPanel1->Top() + 280);

    // The three lists in the order of their queries, each under its
    // placeholder.
    const ListResult<cCarType> carTypes = fnJETDataLayer::GetCarTypes();
    ucAdvancedSearch1->ClearCarTypes();
    ucAdvancedSearch1->AddCarType(SelectPlaceholder(), 0);
    PlainFill(CarTypeEntries(OrEmpty(carTypes), strAB, strBIS),
              [this](const QString& Title, qint32 Data) { ucAdvancedSearch1->AddCarType(Title, Data); });

    const ListResult<cColor> colors = fnJETDataLayer::GetColors();
    ucAdvancedSearch1->ClearColors();
    ucAdvancedSearch1->AddColor(SelectPlaceholder(), 0);
    PlainFill(DescriptionEntries(OrEmpty(colors)),
              [this](const QString& Title, qint32 Data) { ucAdvancedSearch1->AddColor(Title, Data); });

    const ListResult<cSize> sizes = fnJETDataLayer::GetSizes();
    ucAdvancedSearch1->ClearSizes();
    ucAdvancedSearch1->AddSize(SelectPlaceholder(), 0);
    PlainFill(DescriptionEntries(OrEmpty(sizes)),
              [this](const QString& Title, qint32 Data) { ucAdvancedSearch1->AddSize(Title, Data); });

    ucAdvancedSearch1->LetVisible(true);
}

void frmMain::ucAdvancedSearch1_SearchButtonClick(const QString& SearchString, qint32 CarTypeID,
                                                  qint32 ColorID, qint32 SizeID) {
    HourglassScope hourglass;
    CurrState = 7;
    PlaceSearchResults(ucAdvancedSearch1->Top() + ucAdvancedSearch1->Height());
    ucSearchResultsPanel1->SetCarTypeMode(false);
    // The rows of the last search are let go before this one reads: the
    // panel shows its page from its own labels until the fill, and a search
    // over the whole catalogue would otherwise hold both lists at once.
    ucSearchResultsPanel1->ClearFlexGrid();
    ListResult<cProduct> products = fnJETDataLayer::SearchProducts(SearchString, CarTypeID, ColorID, SizeID);
    // Each record is let go once its row is in the list, so that the records
    // and the rows are not both held in full.
    if (products)
        for (std::shared_ptr<cProduct>& product : *products) {
            ucSearchResultsPanel1->AddItemFlexGrid(U4Text(product->ID), product->Description, QString(),
                                                   product->Color, product->Size, product->Steering);
            product.reset();
        }
    ShowSearchResults();
}

void frmMain::ucFilter1_OnFilterSearchClick(qint32 CarTypeID, qint32 SteeringID, qint32 ColorID,
                                            qint32 SizeID) {
    HourglassScope hourglass;
    CurrState = 11;
    ucProductShowPanel1->LetVisible(false);
    ucMainShowPanel1->LetVisible(false);
    ucSearchResultsPanel1->LetVisible(false);
    PlaceSearchResults(ucFilter1->Top() + (ucFilter1->GetOpen() ? ucFilter1->Height() : kClosedFilterHeight));
    ucSearchResultsPanel1->SetCarTypeMode(true);

    const ListResult<cProduct> products = fnJETDataLayer::FilterProducts(
        ucCollectionSelect1->GetSelectedRangeGroupID(), CarTypeID, ColorID, SizeID, SteeringID);
    ucSearchResultsPanel1->ClearFlexGrid();
    // One row per part number and fitting car type: the chosen one or the
    // one fitting all, every one when none is chosen. The car types of every
    // part number are read for the whole list at once.
    const CatalogueList<cProduct>& found = OrEmpty(products);
    const QList<ListResult<cCarType>> carTypesOf = fnJETDataLayer::GetCarTypesOfProducts(found);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const auto& product = found[i];
        for (const auto& carType : OrEmpty(carTypesOf[i])) {
            if (CarTypeID > 0 && carType->ID != CarTypeID && carType->ID != kEveryCarType)
                continue;
            ucSearchResultsPanel1->AddItemFlexGrid(U4Text(product->ID), product->Description,
                                                   ucMainShowPanel::CarTypeText(*carType, strAB, strBIS),
                                                   product->Color, product->Size, product->Steering);
        }
    }
    if (!products || products->isEmpty())
        ucSearchResultsPanel1->SetCarTypeMode(false);
    ShowSearchResults();
}

void frmMain::ucFilterCarType1_OnFilterSearchClick(qint32 SteeringID, qint32 ColorID, qint32 SizeID) {
    HourglassScope hourglass;
    CurrState = 10;
    ucProductShowPanel1->LetVisible(false);
    ucMainShowPanel1->LetVisible(false);
    ucSearchResultsPanel1->LetVisible(false);
    PlaceSearchResults(ucFilterCarType1->Top() +
                       (ucFilterCarType1->GetOpen() ? ucFilterCarType1->Height() : kClosedFilterHeight));
    ucSearchResultsPanel1->SetCarTypeMode(true);

    const ListResult<cProduct> products =
        fnJETDataLayer::FilterProducts(ucCarTypeSelect1->GetSelectedRangeGroupID(),
                                       ucCarTypeSelect1->GetSelectedCarTypeID(), ColorID, SizeID, SteeringID);
    ucSearchResultsPanel1->ClearFlexGrid();
    // Every row carries the chosen car type's short text, without notes.
    cCarType chosen;
    chosen.ID = ucCarTypeSelect1->GetSelectedCarTypeID();
    chosen.GetCarType();
    for (const auto& product : OrEmpty(products))
        ucSearchResultsPanel1->AddItemFlexGrid(U4Text(product->ID), product->Description, chosen.Description,
                                               product->Color, product->Size, product->Steering);
    if (!products || products->isEmpty())
        ucSearchResultsPanel1->SetCarTypeMode(false);
    ShowSearchResults();
}

void frmMain::ucSearchResultsPanel1_panelClose() {
    ucSearchResultsPanel1->LetVisible(false);
    currHeight = Scroller1->Height() + lBorder;
    SetFrameMain();
}
