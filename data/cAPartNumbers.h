#pragma once

#include <QString>

// One pair of spare-part numbers of a part number.
class cAPartNumbers {
public:
    QString APartNumber1;
    QString APartNumber2;
};
