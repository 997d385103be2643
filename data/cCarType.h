#pragma once

#include "CatalogueDate.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// A car type with its two model updates (kind 1: valid from the date,
// kind 2: valid until the date, anything else: none).
class cCarType {
public:
    qint32 ID = 0;
    QString Description;     // short text
    QString DescriptionLong; // long text
    QString Image;
    qint32 MopfType = 0;
    QDate MopfDate = ZeroDate();
    qint32 MopfType2 = 0;
    QDate MopfDate2 = ZeroDate();
};
