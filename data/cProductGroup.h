#pragma once

#include "CatalogueList.h"

#include <QString>
#include <QtGlobal>

class cPartFamily;

// A product group: the level below a product section.
class cProductGroup {
public:
    // Sets ID, then fills CollectionID and Description.
    void GetProductGroupByID(qint32 pgID);
    // Fills CollectionID and Description from ID; Image stays as it was.
    void GetProductGroup();
    // The part families of this product group; no list when the query failed.
    ListResult<cPartFamily> GetPartFamilies() const;

    qint32 ID = 0;
    qint32 CollectionID = 0;
    QString Description;
    QString Image;
};
