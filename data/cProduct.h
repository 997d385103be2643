#pragma once

#include "CatalogueList.h"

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

    qint32 ID = 0;
    qint32 RangeGroupID = 0;
    QString Description;
    qint32 PartFamilyID = 0;
    qint32 ProductID = 0;
    QString Collection;
    QString PartFamily;
    QString ProductGroup;
    QString RangeGroup;
    QString Product;
    QString Steering;
    QString Classification;
    QString Color;
    QString Size;
    QString Price; // formatted "0.00" with the regional decimal separator, or empty
    QString PriceSymbol;
    QString PriceGroup;
    QString Producer;
    QString ProduceCountry;
    QString Image;
    QString RangeGroupDescription;
};
