#include "cProduct.h"

#include "QueryRunner.h"
#include "cAPartNumbers.h"
#include "cCarType.h"
#include "cRemark.h"
#include "fnJETDataLayer.h"

namespace {

// Runs `f`; whatever it throws is logged and turned into `onError`.
template <class R, class F> R Trapped(const char* method, R onError, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cProduct.%s failed: %s", method, e.what());
        return onError;
    }
}

template <class F> void Trapped(const char* method, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cProduct.%s failed: %s", method, e.what());
    }
}

} // namespace

void cProduct::GetProductByID(qint32 pgID) {
    ID = pgID;
    GetProduct();
}

void cProduct::GetProduct() {
    Trapped("GetProduct", [&] { fnJETDataLayer::GetProductDescription(ProductID, Description); });
}

qint32 cProduct::GetCollectionID() const {
    return Trapped<qint32>("GetCollectionID", 0, [&] { return fnJETDataLayer::GetCollectionIDOfProduct(ID); });
}

bool cProduct::CheckProduct() {
    return Trapped<bool>("CheckProduct", false, [&] {
        return fnJETDataLayer::GetProductPath(ID, Collection, ProductGroup, PartFamily, RangeGroup, Product);
    });
}

ListResult<cCarType> cProduct::GetCarTypes() const {
    return Trapped<ListResult<cCarType>>("GetCarTypes", std::nullopt,
                                         [&] { return fnJETDataLayer::GetCarTypesOfProduct(ID); });
}

void cProduct::GetShortInfo() {
    Trapped("GetShortInfo", [&] { fnJETDataLayer::GetProductShortInfo(ID, Steering, Color, Size, Description); });
}

void cProduct::GetInfo() {
    Trapped("GetInfo", [&] {
        fnJETDataLayer::GetProductInfo(ID, Steering, Classification, Color, Size, Price, PriceSymbol, PriceGroup,
                                       Producer, ProduceCountry, Image, RangeGroupDescription);
    });
}

ListResult<cAPartNumbers> cProduct::GetAPartNumbers() const {
    return Trapped<ListResult<cAPartNumbers>>("GetAPartNumbers", std::nullopt,
                                              [&] { return fnJETDataLayer::GetSparePartNumbers(ID); });
}

ListResult<cRemark> cProduct::GetRemarks() const {
    return Trapped<ListResult<cRemark>>("GetRemarks", std::nullopt,
                                        [&] { return fnJETDataLayer::GetProductRemarks(ID); });
}
