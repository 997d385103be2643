// The lists of the level panel's second tab: the children of levels 1 to 3,
// and the part numbers of a range group with their car types.

#include "ucMainShowPanel.h"

#include "FlexGrid.h"
#include "MainWindowState.h"
#include "cCarType.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "ctProgessBar.h"
#include "fnJETDataLayer.h"
#include "ucShowMatrix.h"

namespace {

// The child list of levels 1 to 3: one row per child with its description.
template <class T> void FillChildren(ucShowMatrix* list, const ListResult<T>& nCol) {
    list->ClearFlexGrid();
    list->LetDescriptionMode(true);
    if (nCol)
        for (const auto& child : *nCol)
            list->AddItemFlexGrid(QString(), child->Description, QString(), QString(), QString(), QString());
    list->FillLabelsFromFlexGrid(1);
}

// The date as "MM/yyyy" (empty when it is no date). The list writes it for
// every car type of every row, so the digits of the common years are put
// down directly; QDate::toString, which parses its format anew each time,
// writes the others.
QString MonthYear(const QDate& date) {
    int year = 0, month = 0;
    date.getDate(&year, &month, nullptr);
    if (!date.isValid() || year < 1 || year > 9999)
        return date.toString(QStringLiteral("MM/yyyy"));
    const char text[7] = {char('0' + month / 10), char('0' + month % 10), '/',
                          char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                          char('0' + year % 10)};
    return QString::fromLatin1(text, 7);
}

QString ModelUpdate(const QString& word, const QDate& date) {
    return QLatin1Char(' ') + word + QLatin1Char(' ') + MonthYear(date);
}

} // namespace

void ucMainShowPanel::SetProductGroups(const ListResult<cProductGroup>& nCol) {
    ListFilled();
    FillChildren(ucShowMatrix1, nCol);
}

void ucMainShowPanel::SetPartFamilies(const ListResult<cPartFamily>& nCol) {
    ListFilled();
    FillChildren(ucShowMatrix1, nCol);
}

void ucMainShowPanel::SetRangeGroups(const ListResult<cRangeGroup>& nCol) {
    ListFilled();
    FillChildren(ucShowMatrix1, nCol);
}

QString ucMainShowPanel::CarTypeText(const cCarType& carType, const QString& strAB, const QString& strBIS) {
    QString text = carType.Description;
    if (carType.MopfType == 1)
        text += ModelUpdate(strAB, carType.MopfDate);
    else if (carType.MopfType == 2)
        text += ModelUpdate(strBIS, carType.MopfDate);
    if (carType.MopfType2 == 2)
        text += ModelUpdate(strBIS, carType.MopfDate2);
    return text;
}

void ucMainShowPanel::SetProducts(const ListResult<cProduct>& nCol) {
    const QString strAB = m_Context->State ? m_Context->State->strAB : QString();
    const QString strBIS = m_Context->State ? m_Context->State->strBIS : QString();
    FlexGrid ownSortBuffer;
    FlexGrid& sortGrid = m_Context->MSFlexGridSort ? *m_Context->MSFlexGridSort : ownSortBuffer;

    ucShowMatrix1->ClearFlexGrid();
    ucShowMatrix1->LetCarTypeMode(true);
    ucShowMatrix1->LetDescriptionMode(false);
    if (!nCol || nCol->isEmpty())
        ucShowMatrix1->LetCarTypeMode(false);

    if (nCol) {
        // Each part number's short information and, on the product-section
        // road, its car types, read for the whole list at once; every entry
        // ends as its own GetShortInfo and GetCarTypes would leave it.
        const bool collectionRoad = m_Context->IsCollectionRoadShown();
        fnJETDataLayer::GetProductsShortInfo(*nCol);
        const QList<ListResult<cCarType>> carTypesOfProducts =
            collectionRoad ? fnJETDataLayer::GetCarTypesOfProducts(*nCol) : QList<ListResult<cCarType>>();
        for (qsizetype i = 0; i < nCol->size(); ++i) {
            const std::shared_ptr<cProduct>& product = nCol->at(i);
            const QString number = QStringLiteral("U4") + QString::number(product->ID);
            auto addRow = [&](const QString& carTypes) {
                ucShowMatrix1->AddItemFlexGrid(number, product->Description, carTypes, product->Color,
                                               product->Size, product->Steering);
            };
            if (collectionRoad) {
                sortGrid.Clear();
                const ListResult<cCarType> carTypes =
                    i < carTypesOfProducts.size() ? carTypesOfProducts.at(i) : ListResult<cCarType>();
                const int count = carTypes ? int(carTypes->size()) : 0;
                if (carTypes)
                    for (const std::shared_ptr<cCarType>& carType : *carTypes)
                        sortGrid.AddItem({CarTypeText(*carType, strAB, strBIS)});
                sortGrid.SetCol(0);
                sortGrid.Sort(FlexGrid::SortAscending);
                for (int r = 0; r < count; ++r)
                    addRow(sortGrid.TextMatrix(r, 0));
                if (count == 0)
                    addRow(QString());
            } else {
                cCarType carType;
                carType.ID = m_Context->GetShownCarTypeID();
                carType.GetCarType();
                addRow(CarTypeText(carType, strAB, strBIS));
            }
            // The bar repaints at once, so it moves while the list is built.
            if (m_Context->ProgressBar)
                m_Context->ProgressBar->SetValue(m_Context->ProgressBar->Value() + 1);
        }
    }

    ListFilled();
    ucShowMatrix1->FillLabelsFromFlexGrid(1);
}
