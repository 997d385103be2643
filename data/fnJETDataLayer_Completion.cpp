// Completing whole lists in a few statements: the short information of part
// numbers and the records of car types, read for all rows at once and
// handed out row by row with exactly what the per-row fill-in would write.
//
// A batched read answers a row only where the per-row statement's answer
// cannot depend on the engine's row order: where the per-row statement reads
// its first row, the batch must have found at most one; where it groups texts,
// no two different texts may compare equal. Every other row, and every row
// when a batched statement fails, is completed by the per-row fill-in itself,
// so its failure rules stay those of the fill-in.

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "cCarType.h"
#include "cProduct.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace fnJETDataLayer {

using namespace Query;

namespace {

// The distinct IDs as a JSON array, bound to json_each(?).
template <class List> QString IdArray(const List& objects) {
    QSet<qint32> seen;
    QString json = QStringLiteral("[");
    for (const auto& o : objects) {
        if (seen.contains(o->ID))
            continue;
        seen.insert(o->ID);
        if (json.size() > 1)
            json += QLatin1Char(',');
        json += QString::number(o->ID);
    }
    json += QLatin1Char(']');
    return json;
}

// A text as the per-row read gives it: NULL reads as the empty text.
struct Text {
    bool null = true;
    QString value;
};

Text ReadText(const Recordset& rs, int column) {
    Text t;
    t.null = rs.IsNull(column);
    t.value = rs.GetText(column);
    return t;
}

// What GetCarTypeData writes for one car type.
struct CarTypeFill {
    QString Description, DescriptionLong;
    qint32 MopfType = 0, MopfType2 = 0;
    std::optional<QDate> MopfDate, MopfDate2; // none: left as it was
};

// What GetProductShortInfo writes for one part number.
struct ShortInfo {
    int keyRows = 0;
    QString steering;
    qint32 colorID = 0;
    std::optional<QString> color; // none: left as it was (or cleared without a colour)
    QList<Text> sizes;            // the size texts in the user language, as read
    int descriptionRows = 0;
    QString description;
    bool perRow = false; // the per-row fill-in decides
};

// Groups the size texts as "GROUP BY Description COLLATE URVO" does: NULL
// first, then in the collation's order. False when two different texts
// compare equal (the per-row statement would keep either).
bool GroupSizes(const QList<Text>& rows, QStringList& texts) {
    QStringList values;
    for (const Text& t : rows)
        if (!t.null)
            values << t.value;
    std::sort(values.begin(), values.end(),
              [](const QString& a, const QString& b) { return Database::CollationCompare(a, b) < 0; });
    texts.clear();
    for (const QString& v : values) {
        if (!texts.isEmpty() && Database::CollationCompare(texts.last(), v) == 0) {
            if (texts.last() != v)
                return false;
            continue;
        }
        texts << v;
    }
    return true;
}

} // namespace

namespace Query {

void CompleteCarTypes(const CatalogueList<cCarType>& carTypes) {
    CatalogueList<cCarType> wanted;
    for (const auto& c : carTypes)
        if (c->ID > 0)
            wanted << c;
    if (wanted.isEmpty())
        return;
    if (wanted.size() == 1) {
        wanted.first()->GetCarType();
        return;
    }

    // The same statement as GetCarTypeData, for every ID at once.
    const QString sql =
        QStringLiteral("SELECT ids.value, tblUrvoCarTypeDescription.Description, "
                       "tblUrvoCarTypeDescription.DescriptionLong, tblUrvoCarType.MopfType, tblUrvoCarType.MopfDate, "
                       "tblUrvoCarType.MopfType2, tblUrvoCarType.MopfDate2 "
                       "FROM json_each(?1) AS ids CROSS JOIN tblUrvoCarType ON tblUrvoCarType.ID = ids.value "
                       "INNER JOIN tblUrvoCarTypeDescription "
                       "ON tblUrvoCarType.ID = tblUrvoCarTypeDescription.CarTypeID "
                       "WHERE tblUrvoCarTypeDescription.Lang = ?2 AND tblUrvoCarTypeDescription.CarTypeID = ids.value");
    QHash<qint32, CarTypeFill> fills;
    QSet<qint32> perRow;
    const Outcome outcome = Run("GetCarTypeData", Cursor::Detail, sql, {IdArray(wanted), UserLang()}, Rows::All,
                                [&](const Recordset& rs) {
                                    const qint32 id = rs.GetLong(0);
                                    if (fills.contains(id) || perRow.contains(id)) {
                                        fills.remove(id);
                                        perRow.insert(id);
                                        return;
                                    }
                                    try {
                                        CarTypeFill f;
                                        f.Description = rs.GetText(1);
                                        f.DescriptionLong = rs.GetText(2);
                                        f.MopfType = rs.GetLong(3);
                                        QDate d;
                                        if (rs.GetDate(4, d))
                                            f.MopfDate = d;
                                        f.MopfType2 = rs.GetLong(5);
                                        if (rs.GetDate(6, d))
                                            f.MopfDate2 = d;
                                        fills.insert(id, f);
                                    } catch (const EngineError&) {
                                        perRow.insert(id);
                                    }
                                });
    for (const auto& c : wanted) {
        if (outcome != Outcome::Read || perRow.contains(c->ID)) {
            c->GetCarType();
            continue;
        }
        const auto it = fills.constFind(c->ID);
        if (it == fills.constEnd())
            continue; // no row: the fill-in writes nothing
        c->Description = it->Description;
        c->DescriptionLong = it->DescriptionLong;
        c->MopfType = it->MopfType;
        if (it->MopfDate)
            c->MopfDate = *it->MopfDate;
        c->MopfType2 = it->MopfType2;
        if (it->MopfDate2)
            c->MopfDate2 = *it->MopfDate2;
    }
}

ListResult<cCarType> CarTypeList(const char* procedure, const QString& sql, const SqlParams& params) {
    return Completed(procedure, RunList<cCarType>(procedure, sql, params, [](const Recordset& rs) {
                         auto c = std::make_shared<cCarType>();
                         c->ID = rs.GetLong(0);
                         return c;
                     }),
                     CompleteCarTypes);
}

} // namespace Query

namespace {

// Part numbers per batch: large lists are read in pieces, so that what is
// held for a batch stays small beside the list itself.
constexpr qsizetype kShortInfoBatch = 2000;

void ShortInfoBatch(const CatalogueList<cProduct>& Products) {
    if (Products.size() == 1) {
        Products.first()->GetShortInfo();
        return;
    }
    const char* procedure = "GetProductShortInfo";
    const QString ids = IdArray(Products);
    QHash<qint32, ShortInfo> info;
    for (const auto& p : Products)
        info.insert(p->ID, ShortInfo());

    // Steering and colour key: the part number's row.
    const QString keySql = QStringLiteral("SELECT ids.value, tblUrvoSteering.Description, tblUrvoU4Numbers.ColorID "
                                          "FROM (json_each(?1) AS ids CROSS JOIN tblUrvoU4Numbers "
                                          "ON tblUrvoU4Numbers.ShrtU4Number = ids.value) LEFT JOIN tblUrvoSteering "
                                          "ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID");
    bool read = Run(procedure, Cursor::Detail, keySql, {ids}, Rows::All, [&](const Recordset& rs) {
                    ShortInfo& i = info[rs.GetLong(0)];
                    if (++i.keyRows > 1) {
                        i.perRow = true;
                        return;
                    }
                    i.steering = rs.GetText(1);
                    try {
                        i.colorID = rs.GetLong(2);
                    } catch (const EngineError&) {
                        i.perRow = true;
                    }
                }) == Outcome::Read;

    // Colours: one read per distinct colour.
    if (read) {
        QString colors = QStringLiteral("[");
        QSet<qint32> seen;
        for (const ShortInfo& i : std::as_const(info))
            if (!i.perRow && i.colorID > 0 && !seen.contains(i.colorID)) {
                seen.insert(i.colorID);
                colors += (colors.size() > 1 ? QStringLiteral(",") : QString()) + QString::number(i.colorID);
            }
        colors += QLatin1Char(']');
        QHash<qint32, int> colorRows;
        QHash<qint32, QString> colorTexts;
        const QString colorSql = QStringLiteral("SELECT ids.value, tblUrvoColorDescription.Description "
                                                "FROM json_each(?1) AS ids CROSS JOIN tblUrvoColorDescription "
                                                "ON tblUrvoColorDescription.ColorID = ids.value "
                                                "WHERE tblUrvoColorDescription.Lang = ?2");
        if (!seen.isEmpty())
            read = Run(procedure, Cursor::Detail, colorSql, {colors, UserLang()}, Rows::All,
                       [&](const Recordset& rs) {
                           const qint32 id = rs.GetLong(0);
                           if (++colorRows[id] == 1)
                               colorTexts.insert(id, rs.GetText(1));
                       }) == Outcome::Read;
        for (ShortInfo& i : info) {
            if (i.perRow || i.colorID <= 0)
                continue;
            if (colorRows.value(i.colorID) > 1)
                i.perRow = true;
            else if (colorRows.value(i.colorID) == 1)
                i.color = colorTexts.value(i.colorID);
        }
    }

    // Sizes: every size text of the part numbers in the user language.
    if (read) {
        const QString sizeSql = QStringLiteral("SELECT ids.value, tblUrvoSizeDescription.Description "
                                               "FROM (json_each(?1) AS ids CROSS JOIN tblUrvoLinkSizeU4Numbers "
                                               "ON tblUrvoLinkSizeU4Numbers.LinkID = ids.value) "
                                               "LEFT JOIN tblUrvoSizeDescription "
                                               "ON tblUrvoLinkSizeU4Numbers.SizeID = tblUrvoSizeDescription.SizeID "
                                               "WHERE tblUrvoSizeDescription.Lang = ?2");
        read = Run(procedure, Cursor::Detail, sizeSql, {ids, UserLang()}, Rows::All, [&](const Recordset& rs) {
                   ShortInfo& i = info[rs.GetLong(0)];
                   if (!rs.IsNull(1) && !rs.IsText(1))
                       i.perRow = true; // ordered apart from the texts
                   i.sizes << ReadText(rs, 1);
               }) == Outcome::Read;
    }

    // Descriptions: the product text of the part number's row.
    if (read) {
        const QString descriptionSql =
            QStringLiteral("SELECT ids.value, tblUrvoProductDescription.Description "
                           "FROM (json_each(?1) AS ids CROSS JOIN tblUrvoU4Numbers "
                           "ON tblUrvoU4Numbers.ShrtU4Number = ids.value) LEFT JOIN tblUrvoProductDescription "
                           "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID "
                           "WHERE tblUrvoProductDescription.Lang = ?2");
        read = Run(procedure, Cursor::Detail, descriptionSql, {ids, UserLang()}, Rows::All,
                   [&](const Recordset& rs) {
                       ShortInfo& i = info[rs.GetLong(0)];
                       if (++i.descriptionRows == 1)
                           i.description = rs.GetText(1);
                   }) == Outcome::Read;
    }

    for (const auto& p : Products) {
        ShortInfo& i = info[p->ID];
        QStringList sizes;
        if (!read || i.perRow || i.descriptionRows > 1 || !GroupSizes(i.sizes, sizes)) {
            p->GetShortInfo();
            continue;
        }
        if (i.keyRows == 1)
            p->Steering = i.steering;
        if (i.colorID <= 0)
            p->Color.clear();
        else if (i.color)
            p->Color = *i.color;
        if (!i.sizes.isEmpty())
            p->Size = sizes.join(QStringLiteral(", "));
        if (i.descriptionRows == 1)
            p->Description = i.description;
    }
}

} // namespace

void GetProductsShortInfo(const CatalogueList<cProduct>& Products) {
    for (qsizetype i = 0; i < Products.size(); i += kShortInfoBatch)
        ShortInfoBatch(Products.mid(i, kShortInfoBatch));
}

QList<ListResult<cCarType>> GetCarTypesOfProducts(const CatalogueList<cProduct>& Products) {
    QList<ListResult<cCarType>> lists;
    if (Products.size() <= 1 || !bConnected()) {
        for (const auto& p : Products)
            lists << p->GetCarTypes();
        return lists;
    }
    // The statement of GetCarTypesOfProduct for every part number at once:
    // one row per part number and car type, in car-type order.
    const QString sql = QStringLiteral("SELECT ids.value, tblUrvoLinkCarTypeU4Numbers.CarTypeID "
                                       "FROM json_each(?1) AS ids CROSS JOIN tblUrvoLinkCarTypeU4Numbers "
                                       "ON tblUrvoLinkCarTypeU4Numbers.LinkID = ids.value "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID > 0 "
                                       "GROUP BY ids.value, tblUrvoLinkCarTypeU4Numbers.CarTypeID");
    QHash<qint32, QList<qint32>> carTypesOf;
    const Outcome outcome =
        Run("GetCarTypesOfProduct", Cursor::List, sql, {IdArray(Products)}, Rows::All,
            [&](const Recordset& rs) { carTypesOf[rs.GetLong(0)] << rs.GetLong(1); });
    if (outcome != Outcome::Read) {
        for (const auto& p : Products)
            lists << p->GetCarTypes();
        return lists;
    }
    CatalogueList<cCarType> all;
    for (const auto& p : Products) {
        CatalogueList<cCarType> list;
        for (qint32 id : carTypesOf.value(p->ID)) {
            auto c = std::make_shared<cCarType>();
            c->ID = id;
            list << c;
            all << c;
        }
        lists << list;
    }
    CompleteCarTypes(all);
    if (!CheckSound("GetCarTypesOfProduct"))
        for (ListResult<cCarType>& list : lists)
            list.reset();
    return lists;
}

} // namespace fnJETDataLayer
