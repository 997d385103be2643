/*
 * Fills a size's text from the data layer by ID; a failure is only logged.
 */
#include "cSize.h"

#include "QueryRunner.h"
#include "fnJETDataLayer.h"

void cSize::GetSizeByID(qint32 pgID) {
    ID = pgID;
    GetSize();
}

void cSize::GetSize() {
    try {
        fnJETDataLayer::GetSizeDescription(ID, Description);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cSize.GetSize failed: %s", e.what());
    }
}
