/*
 * Fills a product section from the data layer and lists its product groups. A failure of either
 * query is logged under lcCatalogue, and the list then comes back as no list rather than an empty
 * one.
 */
#include "cCollection.h"

#include "QueryRunner.h"
#include "cProductGroup.h"
#include "fnJETDataLayer.h"

void cCollection::GetCollectionByID(qint32 pgID) {
    ID = pgID;
    GetCollection();
}

void cCollection::GetCollection() {
    try {
        fnJETDataLayer::GetCollectionData(ID, Description, Image);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cCollection.GetCollection failed: %s", e.what());
    }
}

ListResult<cProductGroup> cCollection::GetProductGroups() const {
    try {
        return fnJETDataLayer::GetProductGroupsOfCollection(ID);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cCollection.GetProductGroups failed: %s", e.what());
        return std::nullopt;
    }
}
