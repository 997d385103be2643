#pragma once

#include "CatalogueList.h"

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QtGlobal>

class cCarType;
class cAPartNumbers;
class cRemark;

// One part number, keyed by its short number (shown as "U4" and the number).
// Three layers of data, each filled by its own method: the list-row data
// (GetShortInfo), the detail data (GetInfo) and the texts of the part
// number's place in the hierarchy (CheckProduct).
class cProduct {
public:
    // Sets ID, then runs GetProduct (which reads ProductID, not ID).
    void GetProductByID(qint32 pgID);
    // Fills Description from ProductID.
    void GetProduct();
    // The product section of the part number; 0 when not found.
    qint32 GetCollectionID() const;
    // Fills Collection, ProductGroup, PartFamily, RangeGroup and Product;
    // true when the part number was found with all five texts.
    bool CheckProduct();
    // The car types the part number fits, each filled.
    ListResult<cCarType> GetCarTypes() const;
    // Fills Steering, Color, Size (all sizes joined with ", ") and Description.
    void GetShortInfo();
    // Fills the detail data, Size with one size only.
    void GetInfo();
    ListResult<cAPartNumbers> GetAPartNumbers() const;
    ListResult<cRemark> GetRemarks() const;

    // The same field as Image.
    const QString& Picture() const { return Image; }
    void SetPicture(const QString& NewValue) { Image = NewValue; }

    // The detail data and the hierarchy texts, held apart from the list-row
    // data: a list of many part numbers carries none of them.
    const QString& Collection() const { return DetailsOrEmpty().Collection; }
    void SetCollection(const QString& NewValue) { WritableDetails().Collection = NewValue; }
    const QString& PartFamily() const { return DetailsOrEmpty().PartFamily; }
    void SetPartFamily(const QString& NewValue) { WritableDetails().PartFamily = NewValue; }
    const QString& ProductGroup() const { return DetailsOrEmpty().ProductGroup; }
    void SetProductGroup(const QString& NewValue) { WritableDetails().ProductGroup = NewValue; }
    const QString& RangeGroup() const { return DetailsOrEmpty().RangeGroup; }
    void SetRangeGroup(const QString& NewValue) { WritableDetails().RangeGroup = NewValue; }
    const QString& Product() const { return DetailsOrEmpty().Product; }
    void SetProduct(const QString& NewValue) { WritableDetails().Product = NewValue; }
    const QString& Classification() const { return DetailsOrEmpty().Classification; }
    void SetClassification(const QString& NewValue) { WritableDetails().Classification = NewValue; }
    // Formatted "0.00" with the regional decimal separator, or empty.
    const QString& Price() const { return DetailsOrEmpty().Price; }
    void SetPrice(const QString& NewValue) { WritableDetails().Price = NewValue; }
    const QString& PriceSymbol() const { return DetailsOrEmpty().PriceSymbol; }
    void SetPriceSymbol(const QString& NewValue) { WritableDetails().PriceSymbol = NewValue; }
    const QString& PriceGroup() const { return DetailsOrEmpty().PriceGroup; }
    void SetPriceGroup(const QString& NewValue) { WritableDetails().PriceGroup = NewValue; }
    const QString& Producer() const { return DetailsOrEmpty().Producer; }
    void SetProducer(const QString& NewValue) { WritableDetails().Producer = NewValue; }
    const QString& ProduceCountry() const { return DetailsOrEmpty().ProduceCountry; }
    void SetProduceCountry(const QString& NewValue) { WritableDetails().ProduceCountry = NewValue; }
    const QString& RangeGroupDescription() const { return DetailsOrEmpty().RangeGroupDescription; }
    void SetRangeGroupDescription(const QString& NewValue) { WritableDetails().RangeGroupDescription = NewValue; }

    qint32 ID = 0;
    qint32 RangeGroupID = 0;
    QString Description;
    qint32 PartFamilyID = 0;
    qint32 ProductID = 0;
    QString Steering;
    QString Color;
    QString Size;
    QString Image;

private:
    struct Details : QSharedData {
        QString Collection, PartFamily, ProductGroup, RangeGroup, Product, Classification, Price, PriceSymbol,
            PriceGroup, Producer, ProduceCountry, RangeGroupDescription;
    };
    const Details& DetailsOrEmpty() const;
    Details& WritableDetails();

    // Shared between copies until one of them writes.
    QSharedDataPointer<Details> m_Details;
};
