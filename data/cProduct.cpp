/*
 * Loads a part number in layers through the data layer. The list-row fields live directly on the
 * object, while the detail and hierarchy texts live in a Details block that is created only on the
 * first write. Every data-layer call runs through Trapped, which logs a std::exception and
 * substitutes a fallback, so callers see 0, false or no list instead of an exception.
 */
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

// Variant for calls that return nothing: a failure is only logged.
template <class F> void Trapped(const char* method, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cProduct.%s failed: %s", method, e.what());
    }
}

} // namespace

// Reading never allocates: a product without Details gets one static empty block, shared by all
// such products, so every getter returns an empty text.
const cProduct::Details& cProduct::DetailsOrEmpty() const {
    static const Details empty;
    return m_Details ? *m_Details : empty;
}

// Allocates Details on the first write, so a product that is never written to carries none.
cProduct::Details& cProduct::WritableDetails() {
    if (!m_Details)
        m_Details = new Details;
    return *m_Details; // detaches from a copy's
}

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

// Details are created before the query runs, so even a failed check leaves this product with an
// empty Details block of its own.
bool cProduct::CheckProduct() {
    return Trapped<bool>("CheckProduct", false, [&] {
        Details& d = WritableDetails();
        return fnJETDataLayer::GetProductPath(ID, d.Collection, d.ProductGroup, d.PartFamily, d.RangeGroup,
                                              d.Product);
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
        Details& d = WritableDetails();
        fnJETDataLayer::GetProductInfo(ID, Steering, d.Classification, Color, Size, d.Price, d.PriceSymbol,
                                       d.PriceGroup, d.Producer, d.ProduceCountry, Image, d.RangeGroupDescription);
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
