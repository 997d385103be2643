#pragma once

#include "CatalogueList.h"

#include <QString>
#include <QtGlobal>

class cRangeGroup;

// A part family: the level below a product group.
class cPartFamily {
public:
    // Sets ID, then fills ProductGroupID and Description.
    void GetPartFamilyByID(qint32 pgID);
    // Fills ProductGroupID and Description from ID; Image stays as it was.
    void GetPartFamily();
    // The range groups of this part family; no list when the query failed.
    ListResult<cRangeGroup> GetRangeGroups() const;

    qint32 ID = 0;
    qint32 ProductGroupID = 0;
    QString Description;
    QString Image;
};
