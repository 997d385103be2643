#pragma once

#include "ProductSheet.h"

#include <memory>

// A filled sheet in English with short values: the car-type list fits on one
// line, no producer rows, no picture, no description, and the given number of
// one-line remarks (no list at all for -1).
inline ProductSheet SampleSheet(int remarkCount = 0) {
    ProductSheet s;
    s.GetU4NumberStr = "U4-Nr.:";
    s.GetProductVersionStr = "Product version:";
    s.GetRangeGroupStr = "Range group:";
    s.GetPartFamilyStr = "Part family:";
    s.GetCarTypeStr = "Car type:";
    s.GetSteeringStr = "Steering:";
    s.GetClassificationStr = "Classification:";
    s.GetColorStr = "Color:";
    s.GetSizeStr = "Size:";
    s.GetPriceStr = "Price:";
    s.GetPriceGroupStr = "Price group:";
    s.GetProducerStr = "Producer:";
    s.GetProduceCountryStr = "Produce country:";
    s.GetDescriptionStr = "Description";
    s.GetRemarksStr = "Remarks";

    s.GetU4Number = "U4123456";
    s.GetProductVersion = "Roof box 400";
    s.GetRangeGroup = "Roof boxes";
    s.GetPartFamily = "Transport";
    s.GetCarType = "Golf, Polo";
    s.GetSteering = "L";
    s.GetClassification = "A";
    s.GetColor = "black";
    s.GetSize = "M";
    s.GetPrice = "199.00 EUR";
    s.GetPriceGroup = "3";
    s.GetProducer = "Halvorn";
    s.GetProduceCountry = "Norway";
    s.GetPicturePath = "dummy";

    if (remarkCount >= 0) {
        CatalogueList<cRemark> remarks;
        for (int i = 1; i <= remarkCount; ++i) {
            auto remark = std::make_shared<cRemark>();
            remark->sCarType = "Golf";
            remark->sRemark = QString("Remark %1").arg(i);
            remarks.append(remark);
        }
        s.GetRemarks = remarks;
    }
    return s;
}
