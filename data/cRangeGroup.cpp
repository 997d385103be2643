/*
 * Binds a range group to the data layer: its own texts, its image and producer list, and the lists
 * of part numbers and facets below it, each queried by ID alone. Each call except
 * GetRangeGroupDescription catches std::exception and logs it under lcCatalogue; a failed list
 * query then returns no list.
 */
#include "cRangeGroup.h"

#include "QueryRunner.h"
#include "cCarType.h"
#include "cColor.h"
#include "cProduct.h"
#include "cSize.h"
#include "cSteering.h"
#include "fnJETDataLayer.h"

namespace {

// Same trap as for car types, logged with the "cRangeGroup." prefix so the log names this class.
template <class T, class F> ListResult<T> TrappedList(const char* method, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cRangeGroup.%s failed: %s", method, e.what());
        return std::nullopt;
    }
}

} // namespace

void cRangeGroup::GetRangeGroupByID(qint32 pgID) {
    ID = pgID;
    GetRangeGroup();
}

void cRangeGroup::GetRangeGroup() {
    try {
        fnJETDataLayer::GetRangeGroupData(ID, PartFamilyID, Description);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cRangeGroup.GetRangeGroup failed: %s", e.what());
    }
}

void cRangeGroup::GetProducerAndImage() {
    try {
        fnJETDataLayer::GetRangeGroupProducerAndImage(ID, Image, Producers);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cRangeGroup.GetProducerAndImage failed: %s", e.what());
    }
}

// Not wrapped in a catch, so anything the data layer throws reaches the caller.
QString cRangeGroup::GetRangeGroupDescription() const { return fnJETDataLayer::GetRangeGroupDescription(ID); }

// Unlike the car-type lists, these need no level IDs: the range group's ID alone selects them.
ListResult<cProduct> cRangeGroup::GetProducts() const {
    return TrappedList<cProduct>("GetProducts", [&] { return fnJETDataLayer::GetProductsOfRangeGroup(ID); });
}

ListResult<cCarType> cRangeGroup::GetCarTypes() const {
    return TrappedList<cCarType>("GetCarTypes", [&] { return fnJETDataLayer::GetCarTypesOfRangeGroup(ID); });
}

ListResult<cSteering> cRangeGroup::GetSteerings() const {
    return TrappedList<cSteering>("GetSteerings", [&] { return fnJETDataLayer::GetSteeringsOfRangeGroup(ID); });
}

ListResult<cColor> cRangeGroup::GetColors() const {
    return TrappedList<cColor>("GetColors", [&] { return fnJETDataLayer::GetColorsOfRangeGroup(ID); });
}

ListResult<cSize> cRangeGroup::GetSizes() const {
    return TrappedList<cSize>("GetSizes", [&] { return fnJETDataLayer::GetSizesOfRangeGroup(ID); });
}
