#pragma once

// The steps every query of fnJETDataLayer follows: reset the last-error
// record, return at once while disconnected, open the statement on the
// query's cursor, read the rows, close the cursor; on a failure close the
// cursor, record and log the failure. Private to the data access.

#include "CatalogueList.h"
#include "Database.h"

#include <QHash>
#include <QLoggingCategory>
#include <QVarLengthArray>
#include <QString>

#include <functional>

struct MainWindowState;
class cCarType;
class cProduct;

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)

namespace fnJETDataLayer::Query {

enum class Cursor { List, Detail };
enum class Rows { All, FirstOnly };
enum class Outcome {
    Read,         // the statement ran; its rows (maybe none) were read
    NotConnected, // no database open: nothing ran
    Failed,       // the statement or a row failed; the last-error record says why
};

// Runs `sql` with `params` on `cursor` and calls `eachRow` for every row
// (Rows::All) or for the first row only. `eachRow` may throw; anything it
// throws takes the failure path.
Outcome Run(const char* procedure, Cursor cursor, const QString& sql, const SqlParams& params, Rows rows,
            const std::function<void(const Recordset&)>& eachRow);

// The common list query: `makeRow` builds an object from the current row
// (reading the fields by position; it may complete the object through a
// fill-in when its ID is above 0); the object is kept when its ID is above 0.
template <class T, class MakeRow>
ListResult<T> RunList(const char* procedure, const QString& sql, const SqlParams& params, MakeRow makeRow) {
    CatalogueList<T> list;
    const Outcome outcome = Run(procedure, Cursor::List, sql, params, Rows::All, [&](const Recordset& rs) {
        std::shared_ptr<T> object = makeRow(rs);
        if (object && object->ID > 0)
            list.append(std::move(object));
    });
    if (outcome == Outcome::Failed)
        return std::nullopt;
    return list;
}

// Records a failure found outside a statement (the last-error record and the log).
void RecordFailure(const char* procedure, int number, const QString& text);

// False, with the failure recorded, once a statement has met a damaged file.
bool CheckSound(const char* procedure);

// Completes a list read whole: `complete` fills its rows (in few statements,
// see fnJETDataLayer_Completion.cpp). When a statement met a damaged
// catalogue meanwhile, the list query fails after all.
template <class T, class Complete>
ListResult<T> Completed(const char* procedure, ListResult<T> list, Complete complete) {
    if (!list)
        return list;
    complete(*list);
    if (!CheckSound(procedure))
        return std::nullopt;
    return list;
}

// Fills every car type with an ID above 0 as cCarType::GetCarType does.
void CompleteCarTypes(const CatalogueList<cCarType>& carTypes);
// The car types whose IDs the statement gives in column 0, each kept one
// (ID above 0) filled as GetCarType fills it, all in one go.
ListResult<cCarType> CarTypeList(const char* procedure, const QString& sql, const SqlParams& params);

// A key read from a row: NULL, a whole number of 32 bits, or anything else
// (which only the engine can compare).
struct Key {
    enum Kind { Null, Number, Other } kind = Null;
    qint64 value = 0;
};
Key ReadKey(const Recordset& rs, int column);

// The rows a key has in a text table in the user language, and the first
// one's text.
struct KeyTexts {
    int rows = 0;
    QString text;
};

using SizeKeys = QVarLengthArray<qint64, 4>;

// What a part number's own rows say for its short information: the rows it
// has, and from the first its steering text and its product and colour keys;
// its texts are read by key.
struct ShortInfoKeys {
    int keyRows = 0;
    QString steering;
    Key product;
    qint32 colorID = 0;
    SizeKeys sizeIDs;      // one per size link with a size
    bool perRow = false;   // the per-row fill-in decides
};

// GetProductsShortInfo, given what the caller has read already: each part
// number's rows (by ID; a part number missing is completed by itself), and
// the product texts of some keys.
void CompleteShortInfo(const CatalogueList<cProduct>& Products, const QHash<qint32, ShortInfoKeys>* rows,
                       QHash<qint64, KeyTexts> descriptions);

// The word search as one statement testing both texts of every part number;
// SearchProducts gives the same list.
ListResult<cProduct> SearchProductsInOneStatement(const QString& SearchString, qint32 CarTypeID, qint32 ColorID,
                                                  qint32 SizeID);

// While it lives, the connection's page cache holds at most `kb` kB (the
// pages above it are let go at once); then it may grow to its usual size
// again. For reads that pass over the whole catalogue: a small cache serves
// them as fast, and a full one would stay resident beside the list they build.
class PageCacheBound {
public:
    explicit PageCacheBound(int kb);
    ~PageCacheBound();
    PageCacheBound(const PageCacheBound&) = delete;
    PageCacheBound& operator=(const PageCacheBound&) = delete;
};
// Drops what the word search keeps for the connection; called whenever the
// connection opens or closes.
void DropSearchTexts();

// The user language, read anew for each statement and bound as a parameter.
QString UserLang();
// A whole number as a decimal literal, independent of any locale.
QString Num(qint64 value);

} // namespace fnJETDataLayer::Query
