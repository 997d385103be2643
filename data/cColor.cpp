/*
 * Fills a colour's text from the data layer, logging any failure instead of throwing.
 */
#include "cColor.h"

#include "QueryRunner.h"
#include "fnJETDataLayer.h"

void cColor::GetColor() {
    try {
        fnJETDataLayer::GetColorDescription(ID, Description);
    } catch (const std::exception& e) {
        qCInfo(lcCatalogue, "cColor.GetColor failed: %s", e.what());
    }
}
