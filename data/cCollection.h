#pragma once

#include "CatalogueList.h"

#include <QString>
#include <QtGlobal>

class cProductGroup;

// A product section.
class cCollection {
public:
    // Sets ID, then fills Description and Image.
    void GetCollectionByID(qint32 pgID);
    // Fills Description and Image from ID in the user language.
    void GetCollection();
    // The product groups of this section; no list when the query failed.
    ListResult<cProductGroup> GetProductGroups() const;

    qint32 ID = 0;
    QString Image;
    QString Description;
};
