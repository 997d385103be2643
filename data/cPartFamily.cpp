/*
 * Fills a part family from the data layer, setting its ProductGroupID as well as its text, and
 * lists its range groups. Failures are logged under lcCatalogue and give no list.
 */
#include "cPartFamily.h"

#include "QueryRunner.h"
#include "cRangeGroup.h"
#include "fnJETDataLayer.h"

void cPartFamily::GetPartFamilyByID(qint32 pgID) {
    ID = pgID;
    GetPartFamily();
}

void cPartFamily::GetPartFamily() {
    try {
        fnJETDataLayer::GetPartFamilyData(ID, ProductGroupID, Description);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cPartFamily.GetPartFamily failed: %s", e.what());
    }
}

ListResult<cRangeGroup> cPartFamily::GetRangeGroups() const {
    try {
        return fnJETDataLayer::GetRangeGroupsOfPartFamily(ID);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cPartFamily.GetRangeGroups failed: %s", e.what());
        return std::nullopt;
    }
}
