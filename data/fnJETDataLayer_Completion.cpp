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
#include <QVarLengthArray>

#include <algorithm>
#include <optional>

namespace fnJETDataLayer {

using namespace Query;

namespace {

// The distinct IDs as a JSON array, bound to json_each(?).
template <class List> QString IdArray(const List& objects) {
    // IDs in ascending order (a search's, a filter's) are distinct without a set.
    const bool ascending = std::adjacent_find(objects.cbegin(), objects.cend(), [](const auto& a, const auto& b) {
                               return a->ID >= b->ID;
                           }) == objects.cend();
    QSet<qint32> seen;
    QString json = QStringLiteral("[");
    json.reserve(objects.size() * 9 + 2);
    for (const auto& o : objects) {
        if (!ascending) {
            if (seen.contains(o->ID))
                continue;
            seen.insert(o->ID);
        }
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

namespace Query {

Key ReadKey(const Recordset& rs, int column) {
    if (!rs.IsInteger(column))
        return rs.IsNull(column) ? Key() : Key{Key::Other};
    try {
        return {Key::Number, rs.GetLong(column)};
    } catch (const EngineError&) {
        return {Key::Other}; // beyond 32 bits
    }
}

} // namespace Query

namespace {

// Part numbers per batch: large lists are read in pieces, so that what is
// held for a batch stays small beside the list itself.
constexpr qsizetype kShortInfoBatch = 2000;

// The texts of the whole list, each read once per key (colours, product
// texts, sizes) and shared by every part number that shows it, as are the
// steering texts and the joined sizes of each set of sizes.
struct ShortInfoTexts {
    QHash<QString, QString> steerings;
    QHash<qint64, KeyTexts> colors, descriptions;
    QHash<qint64, QList<Text>> sizeTexts;
    QSet<qint64> sizesReadApart; // a size text that is no text: ordered apart from the texts
    struct Joined {
        bool anyRow = false;
        std::optional<QString> text; // none: two texts the collation cannot tell apart
    };
    QHash<QByteArray, Joined> joinedSizes; // by the sorted keys' bytes
};

// The keys of `wanted` not yet in `known`, as a JSON array; empty when none.
template <class Known> QString NewKeys(const QSet<qint64>& wanted, const Known& known) {
    QString json;
    for (qint64 k : wanted)
        if (!known.contains(k))
            json += (json.isEmpty() ? QStringLiteral("[") : QStringLiteral(",")) + QString::number(k);
    return json.isEmpty() ? json : json + QLatin1Char(']');
}

// The keys of a JSON array made by NewKeys.
QList<qint64> KeysOf(const QString& json) {
    QList<qint64> keys;
    for (const QString& k : json.mid(1, json.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        keys << k.toLongLong();
    return keys;
}

// Reads the texts of new keys: "SELECT key, text" of `sql` with the keys in
// ?1 (and the user language in ?2 when `language`). False when the
// statement failed; the keys then stay unknown.
bool ReadKeyTexts(const char* procedure, const QString& sql, bool language, const QString& keys,
                  QHash<qint64, KeyTexts>& texts) {
    if (keys.isEmpty())
        return true;
    SqlParams params{keys};
    if (language)
        params << UserLang();
    const Outcome outcome = Run(procedure, Cursor::Detail, sql, params, Rows::All, [&](const Recordset& rs) {
        KeyTexts& t = texts[rs.GetLong(0)];
        if (++t.rows == 1)
            t.text = rs.GetText(1);
    });
    for (qint64 k : KeysOf(keys)) {
        if (outcome == Outcome::Read)
            texts[k]; // a key without a row is known too
        else
            texts.remove(k);
    }
    return outcome == Outcome::Read;
}

// The joined sizes of a set of size keys as the grouped per-row statement
// gives them; none when GroupSizes cannot decide. Empty text list: no row.
const std::optional<QString>* JoinedSizes(ShortInfoTexts& texts, const SizeKeys& sizeIDs, bool& anyRow) {
    QVarLengthArray<qint64, 8> ids(sizeIDs.cbegin(), sizeIDs.cend());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const QByteArray key(reinterpret_cast<const char*>(ids.constData()), ids.size() * qsizetype(sizeof(qint64)));
    auto it = texts.joinedSizes.find(key);
    if (it == texts.joinedSizes.end()) {
        QList<Text> rows;
        for (qint64 id : std::as_const(ids))
            rows += texts.sizeTexts.value(id);
        ShortInfoTexts::Joined joined;
        joined.anyRow = !rows.isEmpty();
        QStringList grouped;
        if (GroupSizes(rows, grouped))
            joined.text = grouped.join(QStringLiteral(", "));
        it = texts.joinedSizes.insert(key, joined);
    }
    anyRow = it->anyRow;
    return &it->text;
}

// A part number the per-row fill-in completes.
ShortInfoKeys PerRowKeys() {
    ShortInfoKeys keys;
    keys.perRow = true;
    return keys;
}

// One batch: the part numbers' rows (unless `known` gives them) and size
// links, then the texts of the keys met for the first time, each in one
// statement.
void ShortInfoBatch(const CatalogueList<cProduct>& Products, ShortInfoTexts& texts,
                    const QHash<qint32, ShortInfoKeys>* known) {
    const char* procedure = "GetProductShortInfo";
    const QString ids = IdArray(Products);
    QHash<qint32, ShortInfoKeys> info;
    info.reserve(Products.size());
    for (const auto& p : Products)
        info.insert(p->ID, known ? known->value(p->ID, PerRowKeys()) : ShortInfoKeys());

    // The part number's row: its steering text, colour and product keys.
    const QString keySql = QStringLiteral("SELECT ids.value, tblUrvoSteering.Description, tblUrvoU4Numbers.ColorID, "
                                          "tblUrvoU4Numbers.ProductID FROM (json_each(?1) AS ids "
                                          "CROSS JOIN tblUrvoU4Numbers ON tblUrvoU4Numbers.ShrtU4Number = ids.value) "
                                          "LEFT JOIN tblUrvoSteering ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID");
    bool read = known || Run(procedure, Cursor::Detail, keySql, {ids}, Rows::All, [&](const Recordset& rs) {
                    ShortInfoKeys& i = info[rs.GetLong(0)];
                    if (++i.keyRows > 1) {
                        i.perRow = true;
                        return;
                    }
                    // The few steering texts are shared by every row showing them.
                    const QString steering = rs.GetText(1);
                    auto shared = texts.steerings.constFind(steering);
                    if (shared == texts.steerings.constEnd())
                        shared = texts.steerings.insert(steering, steering);
                    i.steering = *shared;
                    i.product = ReadKey(rs, 3);
                    try {
                        i.colorID = rs.GetLong(2);
                    } catch (const EngineError&) {
                        i.perRow = true;
                    }
                    if (i.product.kind == Key::Other)
                        i.perRow = true;
                }) == Outcome::Read;

    // The size links (a link without a size has no text in any language).
    const QString linkSql = QStringLiteral("SELECT ids.value, tblUrvoLinkSizeU4Numbers.SizeID FROM json_each(?1) AS ids "
                                           "CROSS JOIN tblUrvoLinkSizeU4Numbers "
                                           "ON tblUrvoLinkSizeU4Numbers.LinkID = ids.value");
    // A part number's links come one after another: its entry is looked up once.
    qint32 linkID = 0;
    ShortInfoKeys* linked = nullptr;
    if (read)
        read = Run(procedure, Cursor::Detail, linkSql, {ids}, Rows::All, [&](const Recordset& rs) {
                   const qint32 id = rs.GetLong(0);
                   if (!linked || id != linkID) {
                       linked = &info[id];
                       linkID = id;
                   }
                   ShortInfoKeys& i = *linked;
                   const Key size = ReadKey(rs, 1);
                   if (size.kind == Key::Other)
                       i.perRow = true;
                   else if (size.kind == Key::Number)
                       i.sizeIDs << size.value;
               }) == Outcome::Read;

    // The texts of the keys not met before.
    if (read) {
        QSet<qint64> colors, products, sizes;
        for (const ShortInfoKeys& i : std::as_const(info)) {
            if (i.perRow)
                continue;
            if (i.colorID > 0)
                colors.insert(i.colorID);
            if (i.keyRows == 1 && i.product.kind == Key::Number)
                products.insert(i.product.value);
            for (qint64 s : i.sizeIDs)
                sizes.insert(s);
        }
        read = ReadKeyTexts(procedure,
                            QStringLiteral("SELECT ids.value, tblUrvoColorDescription.Description "
                                           "FROM json_each(?1) AS ids CROSS JOIN tblUrvoColorDescription "
                                           "ON tblUrvoColorDescription.ColorID = ids.value "
                                           "WHERE tblUrvoColorDescription.Lang = ?2"),
                            true, NewKeys(colors, texts.colors), texts.colors) &&
               ReadKeyTexts(procedure,
                            QStringLiteral("SELECT ids.value, tblUrvoProductDescription.Description "
                                           "FROM json_each(?1) AS ids CROSS JOIN tblUrvoProductDescription "
                                           "ON tblUrvoProductDescription.ProductID = ids.value "
                                           "WHERE tblUrvoProductDescription.Lang = ?2"),
                            true, NewKeys(products, texts.descriptions), texts.descriptions);
        const QString newSizes = NewKeys(sizes, texts.sizeTexts);
        const QString sizeSql = QStringLiteral("SELECT ids.value, tblUrvoSizeDescription.Description "
                                               "FROM json_each(?1) AS ids CROSS JOIN tblUrvoSizeDescription "
                                               "ON tblUrvoSizeDescription.SizeID = ids.value "
                                               "WHERE tblUrvoSizeDescription.Lang = ?2");
        if (read && !newSizes.isEmpty()) {
            for (qint64 k : KeysOf(newSizes))
                texts.sizeTexts[k];
            read = Run(procedure, Cursor::Detail, sizeSql, {newSizes, UserLang()}, Rows::All,
                       [&](const Recordset& rs) {
                           const qint64 id = rs.GetLong(0);
                           if (!rs.IsNull(1) && !rs.IsText(1))
                               texts.sizesReadApart.insert(id);
                           texts.sizeTexts[id] << ReadText(rs, 1);
                       }) == Outcome::Read;
            if (!read) // a later batch must not take the half-read texts
                for (qint64 k : KeysOf(newSizes))
                    texts.sizeTexts.remove(k);
        }
    }

    for (const auto& p : Products) {
        const ShortInfoKeys& i = info[p->ID];
        const bool sizeApart = std::any_of(i.sizeIDs.cbegin(), i.sizeIDs.cend(),
                                           [&](qint64 s) { return texts.sizesReadApart.contains(s); });
        if (!read || i.perRow || sizeApart) {
            p->GetShortInfo();
            continue;
        }
        const KeyTexts* color = i.colorID > 0 ? &texts.colors[i.colorID] : nullptr;
        const KeyTexts* description =
            i.keyRows == 1 && i.product.kind == Key::Number ? &texts.descriptions[i.product.value] : nullptr;
        bool anySize = false;
        const std::optional<QString>* size = JoinedSizes(texts, i.sizeIDs, anySize);
        // Where the per-row statement would take the first of several rows,
        // it decides itself.
        if ((color && color->rows > 1) ||
            (description && description->rows > 1) || (anySize && !*size)) {
            p->GetShortInfo();
            continue;
        }
        if (i.keyRows == 1)
            p->Steering = i.steering;
        if (i.colorID <= 0)
            p->Color.clear();
        else if (color->rows == 1)
            p->Color = color->text;
        if (anySize)
            p->Size = **size;
        if (description && description->rows == 1)
            p->Description = description->text;
    }
}

} // namespace

void GetProductsShortInfo(const CatalogueList<cProduct>& Products) {
    Query::CompleteShortInfo(Products, nullptr, {});
}

namespace Query {

void CompleteShortInfo(const CatalogueList<cProduct>& Products, const QHash<qint32, ShortInfoKeys>* rows,
                       QHash<qint64, KeyTexts> descriptions) {
    if (Products.size() == 1) {
        Products.first()->GetShortInfo();
        return;
    }
    ShortInfoTexts texts;
    texts.descriptions = std::move(descriptions);
    for (qsizetype i = 0; i < Products.size(); i += kShortInfoBatch)
        ShortInfoBatch(Products.mid(i, kShortInfoBatch), texts, rows);
}

} // namespace Query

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
