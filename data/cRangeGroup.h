#pragma once

#include "CatalogueList.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class cProduct;
class cCarType;
class cSteering;
class cColor;
class cSize;

// A range group: the level above the part numbers, with the facets of its
// part numbers (car types, steering sides, colours, sizes).
class cRangeGroup {
public:
    // Sets ID, then fills PartFamilyID and Description.
    void GetRangeGroupByID(qint32 pgID);
    // Fills PartFamilyID and Description from ID in the user language.
    void GetRangeGroup();
    // Fills Image and replaces Producers by a new list of the distinct
    // producer names of the part numbers, in name order.
    void GetProducerAndImage();
    // Always the empty text: the catalogue keeps no range-group descriptions.
    QString GetRangeGroupDescription() const;

    // Each list is new on every call; no list when the query failed.
    ListResult<cProduct> GetProducts() const;
    ListResult<cCarType> GetCarTypes() const;
    ListResult<cSteering> GetSteerings() const;
    ListResult<cColor> GetColors() const;
    ListResult<cSize> GetSizes() const;

    qint32 ID = 0;
    qint32 PartFamilyID = 0;
    QString Description;
    QString Image;
    // None until GetProducerAndImage has completed with the database open.
    std::optional<QStringList> Producers;
};
