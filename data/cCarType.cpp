/*
 * Binds a car type to the data layer. GetCarTypeByID and GetCarType fill the object's own fields.
 * Each list method passes ID, plus any given level IDs (PG, PF, RG), to one data-layer query. Each
 * call is wrapped so that a std::exception is logged under lcCatalogue instead of leaving the
 * method.
 */
#include "cCarType.h"

#include "QueryRunner.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cRemark.h"
#include "cSize.h"
#include "cSteering.h"
#include "fnJETDataLayer.h"

namespace {

// Returns the list built by `f`. A thrown std::exception is logged as "cCarType.<method> failed:
// …" and becomes no list, so callers can tell a failed query from an empty one.
template <class T, class F> ListResult<T> TrappedList(const char* method, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cCarType.%s failed: %s", method, e.what());
        return std::nullopt;
    }
}

} // namespace

void cCarType::GetCarTypeByID(qint32 pgID) {
    ID = pgID;
    GetCarType();
}

void cCarType::GetCarType() {
    // A failure is only logged, and the caller gets no sign of it.
    try {
        fnJETDataLayer::GetCarTypeData(ID, Description, DescriptionLong, MopfType, MopfDate, MopfType2, MopfDate2);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cCarType.GetCarType failed: %s", e.what());
    }
}

ListResult<cProductGroup> cCarType::GetProductGroups() const {
    return TrappedList<cProductGroup>("GetProductGroups",
                                      [&] { return fnJETDataLayer::GetProductGroupsOfCarType(ID); });
}

// Each deeper list also takes the IDs of the levels above it: here the product group PG, and below
// it PF and RG, each combined with this car type's ID.
ListResult<cPartFamily> cCarType::GetPartFamilies(qint32 PG) const {
    return TrappedList<cPartFamily>("GetPartFamilies",
                                    [&] { return fnJETDataLayer::GetPartFamiliesOfCarType(ID, PG); });
}

ListResult<cRangeGroup> cCarType::GetRangeGroups(qint32 PG, qint32 PF) const {
    return TrappedList<cRangeGroup>("GetRangeGroups",
                                    [&] { return fnJETDataLayer::GetRangeGroupsOfCarType(ID, PG, PF); });
}

ListResult<cProduct> cCarType::GetProducts(qint32 PG, qint32 PF, qint32 RG) const {
    return TrappedList<cProduct>("GetProducts",
                                 [&] { return fnJETDataLayer::GetProductsOfCarType(ID, PG, PF, RG); });
}

// Steerings, colours and sizes need only the range group, not PG or PF.
ListResult<cSteering> cCarType::GetSteerings(qint32 RG) const {
    return TrappedList<cSteering>("GetSteerings", [&] { return fnJETDataLayer::GetSteeringsOfCarType(ID, RG); });
}

ListResult<cColor> cCarType::GetColors(qint32 RG) const {
    return TrappedList<cColor>("GetColors", [&] { return fnJETDataLayer::GetColorsOfCarType(ID, RG); });
}

ListResult<cSize> cCarType::GetSizes(qint32 RG) const {
    return TrappedList<cSize>("GetSizes", [&] { return fnJETDataLayer::GetSizesOfCarType(ID, RG); });
}

ListResult<cRemark> cCarType::GetRemarks(qint32 /*U4Num*/) const { return std::nullopt; }
