#pragma once

// The lists and entries the completions fill, as one text each, so that two
// ways of reading them can be compared (the identity test, the catalogue
// fuzz target).

#include "CatalogueList.h"
#include "cCarType.h"
#include "cProduct.h"

#include <QDate>
#include <QString>
#include <QStringList>

inline QString ShortInfoOf(const cProduct& p) {
    return QStringLiteral("%1|%2|%3|%4|%5").arg(p.ID).arg(p.Steering, p.Color, p.Size, p.Description);
}

inline QString CarTypesOf(const ListResult<cCarType>& list) {
    if (!list)
        return QStringLiteral("no list");
    QStringList rows;
    for (const auto& c : *list)
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(c->ID)
                    .arg(c->Description, c->DescriptionLong)
                    .arg(c->MopfType)
                    .arg(c->MopfDate.toString(Qt::ISODate))
                    .arg(c->MopfType2)
                    .arg(c->MopfDate2.toString(Qt::ISODate));
    return rows.join(QLatin1Char(';'));
}

inline QString ProductsOf(const ListResult<cProduct>& list) {
    if (!list)
        return QStringLiteral("no list");
    QStringList rows;
    for (const auto& p : *list)
        rows << ShortInfoOf(*p);
    return rows.join(QLatin1Char(';'));
}
