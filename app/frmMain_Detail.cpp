// The product detail handlers of the main window: the detail fill for its
// three callers (the product rows of the two roads, and by number), opening a
// detail from a part-number link, closing the detail panel and printing its
// sheet.

#include "frmMain.h"

#include "PartNumberText.h"
#include "ProductSheetFromPanel.h"
#include "ScreenPointer.h"
#include "Scroller.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cRemark.h"
#include "fnJETDataLayer.h"
#include "frmMain_Lists.h"
#include "frmPrint.h"
#include "modGlobal.h"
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

#include <optional>

namespace {

// A closed filter shows only its header row.
constexpr qint32 kClosedFilterHeight = 480;

} // namespace

void frmMain::ConnectDetail() {
    connect(ucCollectionSelect1, &ucCollectionSelect::OnProductShowClick, this,
            &frmMain::ucCollectionSelect1_OnProductShowClick);
    connect(ucCarTypeSelect1, &ucCarTypeSelect::OnProductShowClick, this,
            &frmMain::ucCarTypeSelect1_OnProductShowClick);
    connect(ucMainShowPanel1, &ucMainShowPanel::U4Selected, this, &frmMain::ucMainShowPanel1_U4Selected);
    connect(ucSearchResultsPanel1, &ucSearchResultsPanel::U4Selected, this,
            &frmMain::ucSearchResultsPanel1_U4Selected);
    connect(ucProductShowPanel1, &ucProductShowPanel::panelClose, this,
            &frmMain::ucProductShowPanel1_panelClose);
    connect(ucProductShowPanel1, &ucProductShowPanel::PrintProduct, this,
            &frmMain::ucProductShowPanel1_PrintProduct);
}

void frmMain::ucCollectionSelect1_OnProductShowClick(qint32 ProductID, const QString& CollectionName,
                                                     const QString& ProductGroupName,
                                                     const QString& PartFamilyName,
                                                     const QString& RangeGroupName,
                                                     const QString& ProductName) {
    cProduct product;
    product.ID = ProductID;
    FillProductDetail(DetailCaller::CollectionRoad, product,
                      {CollectionName, ProductGroupName, PartFamilyName, RangeGroupName, ProductName});
}

void frmMain::ucCarTypeSelect1_OnProductShowClick(qint32 ProductID, const QString& CarTypeName,
                                                  const QString& ProductGroupName,
                                                  const QString& PartFamilyName,
                                                  const QString& RangeGroupName, const QString& ProductName) {
    cProduct product;
    product.ID = ProductID;
    FillProductDetail(DetailCaller::CarTypeRoad, product,
                      {CarTypeName, ProductGroupName, PartFamilyName, RangeGroupName, ProductName});
}

// A step of the fill from the car-type sort on. Where the fill goes on past a
// failing step, the step's failure is dropped, whatever it threw; otherwise it
// ends the fill (and with it the part-number search).
template <class Step> void frmMain::DetailStep(bool skipFailure, Step&& step) {
    if (!skipFailure) {
        step();
        return;
    }
    try {
        step();
    } catch (...) {
    }
}

void frmMain::FillProductDetail(DetailCaller caller, cProduct& Product, const DetailNames& names) {
    const bool onRoad = caller != DetailCaller::ByNumber;
    const qint32 number = Product.ID;
    const QString U4Number = QStringLiteral("U4") + QString::number(number);
    ucProductShowPanel* panel = ucProductShowPanel1;

    // The road fills record their view; the car-type road shows the
    // hourglass until the panel stands. By number the search has hidden the
    // view and shows the hourglass itself.
    std::optional<HourglassScope> hourglass;
    if (onRoad) {
        CurrState = caller == DetailCaller::CollectionRoad ? 8 : 9;
        bProductsPending = false;
        NextBackButtonClicked = false;
        ucMainShowPanel1->LetVisible(false);
        ucSearchResultsPanel1->LetVisible(false);
        if (caller == DetailCaller::CarTypeRoad)
            hourglass.emplace();
        panel->SetCloseStr(strClose);
    }

    // The producer rows by product section, before the layout.
    const qint32 section = Product.GetCollectionID();
    panel->LetShowProducer(false);
    panel->LetShowProducerCountry(false);
    if (section == 2)
        panel->LetShowProducerCountry(true);
    if (section == 3)
        panel->LetShowProducer(true);
    panel->ResetControl();

    // Under the road's filter, or alone under the header.
    if (onRoad) {
        const ucFilterBase* filter = caller == DetailCaller::CollectionRoad
                                         ? static_cast<const ucFilterBase*>(ucFilter1)
                                         : static_cast<const ucFilterBase*>(ucFilterCarType1);
        panel->LetLeft(filter->Left());
        panel->LetWidth(filter->Width());
        panel->LetTop(filter->Top() + (filter->GetOpen() ? filter->Height() : kClosedFilterHeight));
    } else {
        panel->LetLeft(ucMenuPanel1->Width());
        panel->LetWidth(ucRightBorder1->Left() - 320 - panel->Left());
        panel->LetTop(ucHeader1->Height() + 330);
    }

    // The caption and the fixed rows: from the road's names, or by number
    // from the part number's own.
    if (onRoad) {
        panel->SetCaption(QStringList{names.TopName, names.ProductGroupName, names.PartFamilyName,
                                      names.RangeGroupName, names.ProductName}
                              .join(QStringLiteral(" / ")));
        panel->SetPartFamily(names.PartFamilyName);
        panel->SetRangeGroup(names.RangeGroupName);
        panel->SetU4Number(U4Number);
        panel->SetProductVersion(PartNumberText::ProductVersionOfEntry(names.ProductName));
    } else {
        panel->SetCaption(
            QStringList{Product.Collection, Product.ProductGroup, Product.PartFamily, Product.RangeGroup}
                .join(QStringLiteral(" / ")) +
            QStringLiteral(" / ") + U4Number + QLatin1Char(' ') + Product.Product);
        panel->SetPartFamily(Product.PartFamily);
        panel->SetRangeGroup(Product.RangeGroup);
        panel->SetU4Number(U4Number);
        panel->SetProductVersion(Product.Product);
    }

    // The car types, sorted and joined. From here on the roads, and a
    // part number with car types, go on past a failing step.
    const ListResult<cCarType> carTypes = Product.GetCarTypes();
    const bool skipFailures = onRoad || (carTypes && !carTypes->isEmpty());
    DetailStep(skipFailures, [&] {
        panel->SetCarType(MainWindowLists::JoinedCarTypeLabels(
            MSFlexGridSort, MainWindowLists::OrEmpty(carTypes), strAB, strBIS));
    });

    // The part number's values, price and price group, the range group's
    // description.
    DetailStep(skipFailures, [&] {
        Product.GetInfo();
        panel->SetSteering(Product.Steering);
        panel->SetClassification(Product.Classification);
        panel->SetColor(Product.Color);
        panel->SetSize(Product.Size);
        panel->SetProducer(Product.Producer);
        panel->SetProduceCountry(Product.ProduceCountry);
    });
    DetailStep(skipFailures, [&] {
        panel->SetPrice(Product.Price.isEmpty() ? QString()
                                                : Product.Price + QLatin1Char(' ') + Product.PriceSymbol);
    });
    DetailStep(skipFailures, [&] { panel->SetPriceGroup(Product.PriceGroup); });
    DetailStep(skipFailures, [&] { panel->SetRangeGroupDescription(Product.RangeGroupDescription); });

    // The picture: on the product-section road with the filter's car
    // type only while the filter is open; by number the part number's own.
    DetailStep(skipFailures, [&] {
        qint32 rangeGroupID = Product.RangeGroupID;
        qint32 carTypeID = 0;
        if (caller == DetailCaller::CollectionRoad) {
            rangeGroupID = ucCollectionSelect1->GetSelectedRangeGroupID();
            carTypeID = ucFilter1->GetOpen() ? ucFilter1->GetSelectedCarType() : 0;
        } else if (caller == DetailCaller::CarTypeRoad) {
            rangeGroupID = ucCarTypeSelect1->GetSelectedRangeGroupID();
            carTypeID = ucCarTypeSelect1->GetSelectedCarTypeID();
        }
        panel->SetPicturePath(fnJETDataLayer::GetProductPicture(number, rangeGroupID, carTypeID));
    });

    // A remark list the catalogue cannot deliver counts as empty.
    DetailStep(skipFailures, [&] { panel->SetRemarks(MainWindowLists::OrEmpty(Product.GetRemarks())); });

    // Laid out, the frame fitted to it, and shown.
    DetailStep(skipFailures, [&] { panel->SetHeight(); });
    DetailStep(skipFailures, [&] {
        FitFrameToPanel(panel);
        SetFrameMain();
    });
    DetailStep(skipFailures, [&] { panel->LetVisible(true); });
}

void frmMain::ucMainShowPanel1_U4Selected(const QString& caption) {
    ucMenuPanel1_OnU4SearchClick(caption, false);
}

void frmMain::ucSearchResultsPanel1_U4Selected(const QString& U4Number) {
    ucMenuPanel1_OnU4SearchClick(U4Number, false);
}

// Shows the view the detail was opened from again; CurrState keeps its
// value.
void frmMain::ucProductShowPanel1_panelClose() {
    ucProductShowPanel1->LetVisible(false);
    auto show = [](std::initializer_list<TwipsWidget*> controls) {
        for (TwipsWidget* control : controls)
            control->LetVisible(true);
    };
    switch (CurrState) {
    case 0:
    case 8:
        show({ucCollectionSelect1, ucFilter1});
        break;
    case 1:
        show({ucCollectionSelect1, ucFilter1, ucMainShowPanel1});
        break;
    case 2:
    case 9:
        show({ucCarTypeSelect1, ucFilterCarType1});
        break;
    case 3:
        show({ucCarTypeSelect1, ucFilterCarType1, ucMainShowPanel1});
        break;
    case 4:
        // A number typed in the menu: only the menu remains.
        for (TwipsWidget* control : std::initializer_list<TwipsWidget*>{
                 ucCollectionSelect1, ucFilter1, ucCarTypeSelect1, ucFilterCarType1, ucMainShowPanel1,
                 ucAdvancedSearch1, ucSearchResultsPanel1, ucProductShowPanel1})
            control->LetVisible(false);
        break;
    case 5:
        show({ucAdvancedSearch1});
        break;
    case 7:
        show({ucAdvancedSearch1, ucSearchResultsPanel1});
        break;
    case 10:
        show({ucCarTypeSelect1, ucFilterCarType1, ucSearchResultsPanel1});
        break;
    case 11:
        show({ucCollectionSelect1, ucFilter1, ucSearchResultsPanel1});
        break;
    case 12:
        show({ucHelpPage1});
        break;
    default: // 6 and any other value: nothing is shown again
        break;
    }
    SetHeightMain();
}

void frmMain::ucProductShowPanel1_PrintProduct() {
    const ProductSheet sheet = ReadProductSheet(*ucProductShowPanel1);
    if (Printer)
        frmPrint::wkPrint(sheet, strBlatt, modGlobal::strPicturesPath, *Printer);
    else
        frmPrint::wkPrint(sheet, strBlatt, modGlobal::strPicturesPath);
}
