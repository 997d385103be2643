#pragma once

#include <QString>
#include <QtGlobal>

// A product section.
class cCollection {
public:
    qint32 ID = 0;
    QString Description;
    QString Image;
};
