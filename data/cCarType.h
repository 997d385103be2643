#pragma once

#include "CatalogueDate.h"
#include "CatalogueList.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class cProductGroup;
class cPartFamily;
class cRangeGroup;
class cProduct;
class cSteering;
class cColor;
class cSize;
class cRemark;

// A car type with its two model updates (kind 1: valid from the date,
// kind 2: valid until the date, anything else: none).
//
// The list methods walk the catalogue by car type: each offers only what is
// linked to this car type (ID, compared exactly). They return a new list, or
// no list when the query failed.
class cCarType {
public:
    // Sets ID, then fills the texts and model updates.
    void GetCarTypeByID(qint32 pgID);
    // Fills Description, DescriptionLong and both model updates from ID in
    // the user language; without a text in that language nothing changes.
    void GetCarType();

    ListResult<cProductGroup> GetProductGroups() const;
    ListResult<cPartFamily> GetPartFamilies(qint32 PG) const;
    ListResult<cRangeGroup> GetRangeGroups(qint32 PG, qint32 PF) const;
    ListResult<cProduct> GetProducts(qint32 PG, qint32 PF, qint32 RG) const;
    ListResult<cSteering> GetSteerings(qint32 RG) const;
    ListResult<cColor> GetColors(qint32 RG) const;
    ListResult<cSize> GetSizes(qint32 RG) const;
    // Does nothing and returns no list.
    ListResult<cRemark> GetRemarks(qint32 U4Num) const;

    qint32 ID = 0;
    QString Description;     // short text
    QString DescriptionLong; // long text
    QString Image;
    qint32 MopfType = 0;
    QDate MopfDate = ZeroDate();
    qint32 MopfType2 = 0;
    QDate MopfDate2 = ZeroDate();
};
