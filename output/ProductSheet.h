#pragma once

#include "CatalogueList.h"
#include "cRemark.h"

#include <QString>

// Everything the printed sheet reads of the product detail panel, one field
// per getter of the panel, named after it, so that the sheet carries the
// panel's texts in the user's language.
struct ProductSheet {
    // Row captions.
    QString GetU4NumberStr;
    QString GetProductVersionStr;
    QString GetRangeGroupStr;
    QString GetPartFamilyStr;
    QString GetCarTypeStr;
    QString GetSteeringStr;
    QString GetClassificationStr;
    QString GetColorStr;
    QString GetSizeStr;
    QString GetPriceStr;
    QString GetPriceGroupStr;
    QString GetProducerStr;
    QString GetProduceCountryStr;
    QString GetDescriptionStr;
    QString GetRemarksStr;

    // Values. GetCarType holds the fitting car types separated by ", ";
    // GetPicturePath is the picture name as the panel holds it.
    QString GetU4Number;
    QString GetProductVersion;
    QString GetRangeGroup;
    QString GetPartFamily;
    QString GetCarType;
    QString GetSteering;
    QString GetClassification;
    QString GetColor;
    QString GetSize;
    QString GetPrice;
    QString GetPriceGroup;
    QString GetProducer;
    QString GetProduceCountry;
    QString GetRangeGroupDescription;
    QString GetPicturePath;

    // Whether the panel shows the producer and country-of-production rows.
    bool GetProducerVisible = false;
    bool GetProduceCountryVisible = false;

    // The panel's remarks in its order; no list when the panel holds none.
    ListResult<cRemark> GetRemarks;
};
