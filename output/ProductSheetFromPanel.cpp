/*
 * Copies the product panel's row captions, values, the visibility of the producer and country
 * rows, and its remarks into a ProductSheet. Each field is filled from the panel getter of the
 * same name, so the printed sheet works from these values instead of from the panel.
 */
#include "ProductSheetFromPanel.h"

#include "ucProductShowPanel.h"

ProductSheet ReadProductSheet(const ucProductShowPanel& panel) {
    ProductSheet s;
    s.GetU4NumberStr = panel.GetU4NumberStr();
    s.GetProductVersionStr = panel.GetProductVersionStr();
    s.GetRangeGroupStr = panel.GetRangeGroupStr();
    s.GetPartFamilyStr = panel.GetPartFamilyStr();
    s.GetCarTypeStr = panel.GetCarTypeStr();
    s.GetSteeringStr = panel.GetSteeringStr();
    s.GetClassificationStr = panel.GetClassificationStr();
    s.GetColorStr = panel.GetColorStr();
    s.GetSizeStr = panel.GetSizeStr();
    s.GetPriceStr = panel.GetPriceStr();
    s.GetPriceGroupStr = panel.GetPriceGroupStr();
    s.GetProducerStr = panel.GetProducerStr();
    s.GetProduceCountryStr = panel.GetProduceCountryStr();
    s.GetDescriptionStr = panel.GetDescriptionStr();
    s.GetRemarksStr = panel.GetRemarksStr();

    // Values are taken as the panel holds them at the moment of the call, with no formatting or
    // trimming here. The car types keep their ", " separators, and the picture path stays the
    // panel's name for the picture, not a resolved file.
    s.GetU4Number = panel.GetU4Number();
    s.GetProductVersion = panel.GetProductVersion();
    s.GetRangeGroup = panel.GetRangeGroup();
    s.GetPartFamily = panel.GetPartFamily();
    s.GetCarType = panel.GetCarType();
    s.GetSteering = panel.GetSteering();
    s.GetClassification = panel.GetClassification();
    s.GetColor = panel.GetColor();
    s.GetSize = panel.GetSize();
    s.GetPrice = panel.GetPrice();
    s.GetPriceGroup = panel.GetPriceGroup();
    s.GetProducer = panel.GetProducer();
    s.GetProduceCountry = panel.GetProduceCountry();
    s.GetRangeGroupDescription = panel.GetRangeGroupDescription();
    s.GetPicturePath = panel.GetPicturePath();

    s.GetProducerVisible = panel.GetProducerVisible();
    s.GetProduceCountryVisible = panel.GetProduceCountryVisible();

    // The remark list is copied as the panel returns it, including when it holds none.
    s.GetRemarks = panel.GetRemarks();
    return s;
}
