/*
 * Fills a product group from the data layer, including the CollectionID it belongs to, and lists
 * its part families. A failed query is logged, and a failed list query gives no list.
 */
#include "cProductGroup.h"

#include "QueryRunner.h"
#include "cPartFamily.h"
#include "fnJETDataLayer.h"

void cProductGroup::GetProductGroupByID(qint32 pgID) {
    ID = pgID;
    GetProductGroup();
}

void cProductGroup::GetProductGroup() {
    try {
        fnJETDataLayer::GetProductGroupData(ID, CollectionID, Description);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cProductGroup.GetProductGroup failed: %s", e.what());
    }
}

ListResult<cPartFamily> cProductGroup::GetPartFamilies() const {
    try {
        return fnJETDataLayer::GetPartFamiliesOfProductGroup(ID);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cProductGroup.GetPartFamilies failed: %s", e.what());
        return std::nullopt;
    }
}
