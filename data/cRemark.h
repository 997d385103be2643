#pragma once

#include <QString>

// One remark line of a part number: the car type it applies to (with the
// notes on the car type's model updates) and the remark text.
class cRemark {
public:
    QString sCarType;
    QString sRemark;
};
