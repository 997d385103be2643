/*
 * Opens a catalogue file read-only through SQLite, checks that it holds every expected table and
 * column, and hands out forward-only Recordsets. Database and its recordsets share one Connection
 * through shared_ptr. The Connection caches prepared statements by SQL text, marks each one busy
 * while a recordset holds it, and records the first corruption error. Once that error is recorded,
 * every later statement or step throws it again. Open registers a German-locale collation, backed
 * by a sort-key cache, and a like function built on JetPattern. Recordset getters convert column
 * values and report misuse with numbered EngineErrors such as 3021 (no current record).
 */
#include "Database.h"

#include "JetPattern.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Counts the statements opened by every Database in the process; it is atomic so StatementCount
// can read it from any thread.
std::atomic<quint64> g_StatementCount{0};

EngineError ErrorOf(sqlite3* db, int rc) {
    // Without a handle, only the generic text for the code is available.
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return EngineError(rc, QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
}

// Text order of the catalogue: a fixed locale, letters compared without
// regard to case but with regard to accents ("Äpfel" sorts beside "Apfel").
const QCollator& CatalogueCollator() {
    // Built once, on first use. With numeric mode off, digits compare as characters, so "item10"
    // sorts before "item9".
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

// The collator's sort keys of the texts compared lately, by their bytes in
// the file's encoding: sorting and grouping compare the same few texts again
// and again, and comparing two keys gives the collator's own answer at a
// fraction of its cost.
enum class Encoding { Utf8, Utf16 };

const QCollatorSortKey& SortKey(Encoding encoding, const void* p, int bytes) {
    // There is one cache per encoding because the same text has different bytes in each. When a
    // cache reaches 8192 entries it is emptied completely.
    static QHash<QByteArray, QCollatorSortKey> keys[2];
    QHash<QByteArray, QCollatorSortKey>& cache = keys[encoding == Encoding::Utf8 ? 0 : 1];
    const char* data = static_cast<const char*>(p);
    // fromRawData looks the key up without copying. The insert copies the bytes because SQLite's
    // buffer lasts only for this call.
    auto it = cache.constFind(QByteArray::fromRawData(data, bytes));
    if (it == cache.constEnd()) {
        if (cache.size() >= 8192)
            cache.clear();
        const QString text = encoding == Encoding::Utf8 ? QString::fromUtf8(data, bytes)
                                                        : QString(static_cast<const QChar*>(p), bytes / 2);
        it = cache.insert(QByteArray(data, bytes), CatalogueCollator().sortKey(text));
    }
    return *it;
}

int CollateCompareUtf8(void*, int len1, const void* p1, int len2, const void* p2) {
    const QCollatorSortKey first = SortKey(Encoding::Utf8, p1, len1); // a copy: the next call may rehash
    const int r = first.compare(SortKey(Encoding::Utf8, p2, len2));
    // SQLite needs only the sign, so the result is folded to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CollateCompare(void*, int len1, const void* p1, int len2, const void* p2) {
    const QCollatorSortKey first = SortKey(Encoding::Utf16, p1, len1); // a copy: the next call may rehash
    const int r = first.compare(SortKey(Encoding::Utf16, p2, len2));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QString ArgText(sqlite3_value* v) {
    const void* p = sqlite3_value_text16(v);
    const int bytes = sqlite3_value_bytes16(v);
    // A SQL NULL gives a null pointer and therefore a null QString.
    return p ? QString(static_cast<const QChar*>(p), bytes / 2) : QString();
}

void DeletePattern(void* p) {
    delete static_cast<JetPattern*>(p);
}

// like(pattern, text): text Like pattern in the catalogue's pattern language.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The three-argument form, registered in Open for LIKE ... ESCAPE, always ends here with an
    // error.
    if (argc != 2) {
        sqlite3_result_error(ctx, "ESCAPE is not supported in Like", -1);
        return;
    }
    // As with SQL's own LIKE, a NULL pattern or text gives NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // argv[0] is the pattern. The compiled pattern is kept as auxdata so that rows of one
    // statement reuse it while the pattern argument stays the same.
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        pattern = new JetPattern(ArgText(argv[0]));
        sqlite3_set_auxdata(ctx, 0, pattern, DeletePattern);
        // SQLite may discard auxdata, and call DeletePattern, during sqlite3_set_auxdata itself,
        // so the pointer is read back rather than reused.
        pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            // The engine could not keep the compiled pattern; match once without it.
            sqlite3_result_int(ctx, JetPattern::Like(ArgText(argv[1]), ArgText(argv[0])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, pattern->Matches(ArgText(argv[1])) ? 1 : 0);
}

// The columns the statements read, table by table.
struct CatalogueTable {
    const char* name;
    QStringList columns;
};

const QList<CatalogueTable>& CatalogueSchema() {
    // Open requires every table and column listed here; both are matched without regard to case.
    static const QList<CatalogueTable> schema = {
        {"tblUrvoCirclesOwner", {"ID", "Image"}},
        {"tblUrvoCirclesOwnerDescription", {"CirclesOwnerID", "Lang", "Description"}},
        {"tblUrvoProductGroup", {"ID", "CirclesOwnerID", "Image"}},
        {"tblUrvoProductGroupDescription", {"ProductGroupID", "Lang", "Description"}},
        {"tblUrvoPartFamily", {"ID", "ProductGroupID", "Image"}},
        {"tblUrvoPartFamilyDescription", {"PartFamilyID", "Lang", "Description"}},
        {"tblUrvoRangeGroup", {"ID", "PartFamilyID", "Image"}},
        {"tblUrvoRangeGroupDescription", {"RangeGroupID", "Lang", "Description"}},
        {"tblUrvoU4Numbers",
         {"ShrtU4Number", "ProductID", "ProductGroupID", "PartFamilyID", "RangeGroupID", "SteeringID",
          "ColorID", "ProducerID", "CountryID", "U4NumberTypeID", "Image"}},
        {"tblUrvoProductDescription", {"ProductID", "Lang", "Description"}},
        {"tblUrvoU4NumberTypeDescription", {"ProductTypeID", "Lang", "Description"}},
        {"tblUrvoCarType", {"ID", "Image", "MopfType", "MopfDate", "MopfType2", "MopfDate2"}},
        {"tblUrvoCarTypeDescription", {"CarTypeID", "Lang", "Description", "DescriptionLong"}},
        {"tblUrvoLinkCarTypeU4Numbers", {"LinkID", "CarTypeID", "Image"}},
        {"tblUrvoLinkSizeU4Numbers", {"LinkID", "SizeID"}},
        {"tblUrvoLinkRemarksU4Numbers", {"LinkID", "CarTypeID", "RemarksID"}},
        {"tblUrvoSpareParts", {"LinkID", "SparePartNumber01", "SparePartNumber02"}},
        {"tblUrvoRemarksDescription", {"RemarksID", "Lang", "Description"}},
        {"tblUrvoSteering", {"ID", "Description"}},
        {"tblUrvoColorDescription", {"ColorID", "Lang", "Description"}},
        {"tblUrvoSizeDescription", {"SizeID", "Lang", "Description"}},
        {"tblUrvoProducer", {"ID", "Description"}},
        {"tblUrvoCountry", {"ID", "Description", "Currency"}},
        {"tblUrvoCountryPrices", {"CountryID", "ShrtU4Number", "Price", "RG"}},
        {"tblUrvoStrings", {"Key", "Lang", "String"}},
    };
    return schema;
}

// True when the file's header names the write-ahead log: such a file needs
// files of its own beside it, which a read-only connection may not create.
bool IsWalFile(const QString& path) {
    // An unreadable file gives false here.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(20);
    // Bytes 18 and 19 of the header are the file's write and read format versions, and 2 in either
    // means WAL mode.
    return header.size() == 20 && header.startsWith(QByteArray("SQLite format 3\0", 16)) &&
           (header[18] == 2 || header[19] == 2);
}

bool IsDamage(int rc) {
    // Only these two codes count as damage. Open turns off extended result codes so that errors
    // arrive as these primary codes.
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// More distinct statement texts than this and the unused ones are dropped.
constexpr int kCacheLimit = 256;

} // namespace

// The connection shared by the database object and its open recordsets: the
// statement cache and the record of damage.
struct DatabaseDetail::Connection {
    // A statement is busy while a recordset uses it, and a busy statement is never handed out or
    // finalized by the cache.
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };

    sqlite3* db = nullptr;
    QHash<QString, Cached> cache;
    bool utf16 = false; // the file's text encoding; bound texts are given in it
    // Set once and never cleared, so after the first corruption the connection refuses all further
    // work.
    bool damaged = false;
    int damageNumber = 0;
    QString damageText;
    Database::DamageHandler onDamage;

    ~Connection() { Close(); }

    void Close() {
        // Busy statements are left to their recordsets. Their Release no longer finds them in the
        // cache and finalizes them.
        for (const Cached& c : std::as_const(cache))
            if (!c.busy)
                sqlite3_finalize(c.stmt);
        cache.clear(); // busy statements are finalized by their recordsets
        if (db) {
            // Recordsets still open keep the connection until they finish.
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    [[noreturn]] void ThrowDamage() const { throw EngineError(damageNumber, damageText); }

    // Throws the engine's error for `rc`, recording damage first.
    [[noreturn]] void Fail(int rc) {
        EngineError error = ErrorOf(db, rc);
        // Only the first damage is recorded and passed to onDamage; later errors are thrown
        // without being recorded.
        if (IsDamage(rc) && !damaged) {
            damaged = true;
            damageNumber = error.Number();
            damageText = error.Text();
            if (onDamage)
                onDamage(error);
        }
        throw error;
    }

    // A statement for `sql`: the cached one when it is free, else a new one
    // (kept in the cache when the text is new). `cacheKey` is set when the
    // statement belongs to the cache.
    sqlite3_stmt* Take(const QString& sql, QString& cacheKey) {
        auto it = cache.find(sql);
        // If two recordsets run the same SQL at once, the second gets a freshly prepared
        // statement. That statement stays out of the cache and is finalized on Release.
        if (it != cache.end() && !it->busy) {
            it->busy = true;
            cacheKey = sql;
            return it->stmt;
        }
        sqlite3_stmt* stmt = nullptr;
        // The length is given in bytes: size() UTF-16 units × 2.
        const int rc = sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT,
                                            &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            Fail(rc);
        }
        // SQL made only of whitespace or comments prepares without error but yields no statement.
        if (!stmt)
            throw EngineError(3000, QStringLiteral("The statement is empty."));
        if (it == cache.end()) {
            // When the cache is full, only free statements are dropped, so busy ones can keep it
            // above kCacheLimit.
            if (cache.size() >= kCacheLimit)
                DropFree();
            cache.insert(sql, Cached{stmt, true});
            cacheKey = sql;
        }
        return stmt;
    }

    // Gives a statement back: reset for its next use, or finalized.
    void Release(sqlite3_stmt* stmt, const QString& cacheKey) {
        if (!cacheKey.isEmpty()) {
            auto it = cache.find(cacheKey);
            // Only the statement the cache actually holds under this key is reset and reused; any
            // other one, such as a second copy, is finalized.
            if (it != cache.end() && it->stmt == stmt) {
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                it->busy = false;
                return;
            }
        }
        sqlite3_finalize(stmt);
    }

    void DropFree() {
        for (auto it = cache.begin(); it != cache.end();) {
            if (!it->busy) {
                sqlite3_finalize(it->stmt);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }
};

int Database::CollationCompare(QStringView a, QStringView b) {
    // Compares directly with the collator, without the sort-key cache.
    const int r = CatalogueCollator().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

EngineError::EngineError(int number, QString text)
    : m_Number(number), m_Text(std::move(text)), m_What(m_Text.toUtf8()) {}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(std::shared_ptr<DatabaseDetail::Connection> connection, sqlite3_stmt* stmt,
                     QString cacheKey)
    : m_Connection(std::move(connection)), m_Stmt(stmt), m_CacheKey(std::move(cacheKey)) {
    // If the first step throws, the statement goes back to the connection, so a cached statement
    // is not left marked busy.
    try {
        Step();
    } catch (...) {
        Close();
        throw;
    }
    // BOF and EOF are both true only when the result has no rows.
    m_BOF = m_EOF;
}

Recordset::~Recordset() {
    Close();
}

void Recordset::Close() {
    if (m_Stmt) {
        m_Connection->Release(m_Stmt, m_CacheKey);
        m_Stmt = nullptr;
    }
    // A closed recordset reports both BOF and EOF, which MoveFirst reads as no current record.
    m_EOF = m_BOF = true;
}

void Recordset::Step() {
    // Damage recorded by any statement on the connection stops every open recordset at its next
    // step.
    if (m_Connection->damaged) {
        m_EOF = true;
        m_Connection->ThrowDamage();
    }
    const int rc = sqlite3_step(m_Stmt);
    if (rc == SQLITE_ROW) {
        m_EOF = false;
    } else if (rc == SQLITE_DONE) {
        m_EOF = true;
    } else {
        m_EOF = true;
        m_Connection->Fail(rc);
    }
}

// A statement cannot rewind, so MoveFirst moves nothing. It succeeds only while the recordset is
// still on its first row and throws 3251 after any MoveNext.
void Recordset::MoveFirst() {
    if (!m_Stmt)
        throw EngineError(3420, QStringLiteral("Object invalid or no longer set."));
    if (m_EOF && m_BOF)
        throw EngineError(3021, QStringLiteral("No current record."));
    if (m_Moved)
        throw EngineError(3251, QStringLiteral("Operation is not supported for this type of object."));
}

void Recordset::MoveNext() {
    if (!m_Stmt)
        throw EngineError(3420, QStringLiteral("Object invalid or no longer set."));
    if (m_EOF)
        throw EngineError(3021, QStringLiteral("No current record."));
    m_Moved = true;
    Step();
}

int Recordset::FieldCount() const {
    return m_Stmt ? sqlite3_column_count(m_Stmt) : 0;
}

void Recordset::CheckRow(int column) const {
    if (!m_Stmt || m_EOF)
        throw EngineError(3021, QStringLiteral("No current record."));
    // Columns are counted from 0.
    if (column < 0 || column >= sqlite3_column_count(m_Stmt))
        throw EngineError(3265, QStringLiteral("Item not found in this collection."));
}

bool Recordset::IsNull(int column) const {
    CheckRow(column);
    return sqlite3_column_type(m_Stmt, column) == SQLITE_NULL;
}

bool Recordset::IsInteger(int column) const {
    CheckRow(column);
    return sqlite3_column_type(m_Stmt, column) == SQLITE_INTEGER;
}

bool Recordset::IsText(int column) const {
    CheckRow(column);
    return sqlite3_column_type(m_Stmt, column) == SQLITE_TEXT;
}

qint32 Recordset::GetLong(int column) const {
    CheckRow(column);
    qint64 value = 0;
    // NULL gives 0, and integers are only range-checked. Text, and any other type, is trimmed and
    // parsed, so " 12 " gives 12 while "1.5" is a type mismatch.
    switch (sqlite3_column_type(m_Stmt, column)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        value = sqlite3_column_int64(m_Stmt, column);
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(m_Stmt, column);
        // The range is checked before rounding, so llrint only gets values that fit. In its
        // default mode, halves round to even: 2.5 gives 2 and 3.5 gives 4.
        if (!std::isfinite(d) || d < double(std::numeric_limits<qint32>::min()) - 0.5 ||
            d >= double(std::numeric_limits<qint32>::max()) + 0.5)
            throw EngineError(EngineError::Overflow, QStringLiteral("Overflow"));
        value = std::llrint(d);
        break;
    }
    default: {
        bool ok = false;
        value = GetText(column).trimmed().toLongLong(&ok);
        if (!ok)
            throw EngineError(EngineError::TypeMismatch, QStringLiteral("Type mismatch"));
        break;
    }
    }
    // An integer or parsed text such as 3000000000 fails here with Overflow.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw EngineError(EngineError::Overflow, QStringLiteral("Overflow"));
    return qint32(value);
}

double Recordset::GetDouble(int column) const {
    CheckRow(column);
    switch (sqlite3_column_type(m_Stmt, column)) {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_Stmt, column);
    default: {
        bool ok = false;
        // The C locale accepts only a point as the decimal mark, so "1,5" is a type mismatch.
        const double d = QLocale::c().toDouble(GetText(column).trimmed(), &ok);
        if (!ok)
            throw EngineError(EngineError::TypeMismatch, QStringLiteral("Type mismatch"));
        return d;
    }
    }
}

QString Recordset::GetText(int column) const {
    CheckRow(column);
    if (sqlite3_column_type(m_Stmt, column) == SQLITE_NULL)
        return QString();
    const void* p = sqlite3_column_text16(m_Stmt, column);
    const int bytes = sqlite3_column_bytes16(m_Stmt, column);
    return p ? QString(static_cast<const QChar*>(p), bytes / 2) : QString();
}

// Not copied: the view is valid only until the recordset steps or this column is read in another
// encoding.
QByteArrayView Recordset::GetUtf8(int column) const {
    CheckRow(column);
    const unsigned char* p = sqlite3_column_text(m_Stmt, column);
    const int bytes = sqlite3_column_bytes(m_Stmt, column);
    return p ? QByteArrayView(reinterpret_cast<const char*>(p), bytes) : QByteArrayView();
}

bool Recordset::GetDate(int column, QDate& date) const {
    CheckRow(column);
    // NULL returns false and leaves date untouched.
    if (sqlite3_column_type(m_Stmt, column) == SQLITE_NULL)
        return false;
    const QString text = GetText(column).trimmed();
    // Only the first ten characters are read as yyyy-MM-dd, so a date followed by a time still
    // parses.
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    if (!d.isValid())
        throw EngineError(EngineError::TypeMismatch, QStringLiteral("Type mismatch"));
    date = d;
    return true;
}

// ----------------------------------------------------------------- Database

Database::Database(std::shared_ptr<DatabaseDetail::Connection> connection)
    : m_Connection(std::move(connection)) {}

Database::~Database() {
    Close();
}

void Database::Close() {
    // Only the handle and cache are released. Recordsets still hold the Connection through their
    // shared_ptr.
    if (m_Connection)
        m_Connection->Close();
}

void Database::SetPageCacheKb(int kb) {
    if (!m_Connection || !m_Connection->db)
        return;
    // A negative size counts kilobytes; the pragma only sets a number and
    // reads nothing of the file.
    const QByteArray sql = "PRAGMA cache_size=" + QByteArray::number(-std::max(kb, 1));
    sqlite3_exec(m_Connection->db, sql.constData(), nullptr, nullptr, nullptr);
}

bool Database::Damaged() const {
    return m_Connection && m_Connection->damaged;
}

EngineError Database::Damage() const {
    // Without damage, this returns number 0 and empty text.
    return Damaged() ? EngineError(m_Connection->damageNumber, m_Connection->damageText) : EngineError(0, QString());
}

void Database::SetDamageHandler(DamageHandler handler) {
    if (m_Connection)
        m_Connection->onDamage = std::move(handler);
}

const QStringList& Database::CatalogueTables() {
    // Listed in schema order, built once.
    static const QStringList tables = [] {
        QStringList names;
        for (const CatalogueTable& t : CatalogueSchema())
            names << QString::fromLatin1(t.name);
        return names;
    }();
    return tables;
}

QStringList Database::CatalogueColumns(const QString& table) {
    for (const CatalogueTable& t : CatalogueSchema())
        if (table.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t.columns;
    return {};
}

std::unique_ptr<Database> Database::Open(const QString& path) {
    sqlite3* raw = nullptr;
    // Read-only, never created, no URI file names.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    // An absolute path is never read as a URI file name, whatever the
    // library's build options.
    const QByteArray name = path.isEmpty() ? QByteArray() : QFileInfo(path).absoluteFilePath().toUtf8();
    // An empty path, or one with an embedded NUL that would cut the C string short, fails as
    // can't-open without reaching the engine.
    int rc = name.isEmpty() || name.contains('\0') ? SQLITE_CANTOPEN
                                                   : sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may hand back a handle even when the open fails; it is closed before the throw.
        EngineError error = raw ? ErrorOf(raw, rc) : EngineError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close_v2(raw);
        throw error;
    }
    auto connection = std::make_shared<DatabaseDetail::Connection>();
    connection->db = raw;
    // From here on, any throw closes the connection through the Database destructor.
    std::unique_ptr<Database> db(new Database(connection));

    if (IsWalFile(QString::fromUtf8(name)))
        throw EngineError(
            EngineError::NotACatalogue,
            QStringLiteral("The catalogue file is in WAL journal mode, which a read-only catalogue "
                           "cannot use; convert it with PRAGMA journal_mode=DELETE."));

    sqlite3_extended_result_codes(raw, 0);
    // Defensive mode, an untrusted schema and no extension loading limit what the opened file
    // itself can run.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);

    // In both encodings, so that texts reach it without a conversion.
    rc = sqlite3_create_collation_v2(raw, kCollation, SQLITE_UTF16, nullptr, CollateCompare, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(raw, kCollation, SQLITE_UTF8, nullptr, CollateCompareUtf8, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(raw, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                     LikeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(raw, "like", 3, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                     LikeFunction, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw ErrorOf(raw, rc);

    // Hold the file for the whole session: no lock round trip per statement.
    rc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw ErrorOf(raw, rc);
    // 24 MB of pages hold what the word searches reread from step to step
    // (a search over the whole catalogue reads in a small cache of its own).
    db->SetPageCacheKb(kPageCacheKb);

    {
        auto rs = db->OpenRecordset(QStringLiteral("PRAGMA encoding"));
        // Decides whether OpenRecordset binds text as UTF-16 or as UTF-8.
        connection->utf16 = !rs->IsEOF() && rs->GetText(0).startsWith(QLatin1String("UTF-16"));
    }

    // The file must be a catalogue: a database holding every catalogue table
    // with every column the statements read.
    QStringList present;
    {
        // Names are lowered so that the check ignores case.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (!rs->IsEOF()) {
            present << rs->GetText(0).toLower();
            rs->MoveNext();
        }
    }
    for (const CatalogueTable& table : CatalogueSchema()) {
        const QString name = QString::fromLatin1(table.name);
        if (!present.contains(name.toLower()))
            throw EngineError(
                EngineError::NotACatalogue,
                QStringLiteral("The file is not a catalogue database (table %1 is missing).").arg(name));
        QStringList columns;
        // The table name is bound as a parameter. table_xinfo also lists hidden columns.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_xinfo(?)"), {name});
        while (!rs->IsEOF()) {
            columns << rs->GetText(0).toLower();
            rs->MoveNext();
        }
        for (const QString& column : table.columns)
            if (!columns.contains(column.toLower()))
                throw EngineError(
                    EngineError::NotACatalogue,
                    QStringLiteral("The file is not a catalogue database (column %1.%2 is missing).")
                        .arg(name, column));
    }
    return db;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const SqlParams& params) {
    if (!m_Connection || !m_Connection->db)
        throw EngineError(3420, QStringLiteral("Object invalid or no longer set."));
    DatabaseDetail::Connection& c = *m_Connection;
    // Damage stops the call before any statement is prepared.
    if (c.damaged)
        c.ThrowDamage();
    // Counted before preparing, so statements that fail to bind are counted too.
    ++g_StatementCount;
    QString cacheKey;
    sqlite3_stmt* stmt = c.Take(sql, cacheKey);
    // Gives the statement back before throwing, so a cached one does not stay busy.
    const auto fail = [&](int rc) {
        const EngineError error = rc == SQLITE_RANGE
                                      ? EngineError(3061, QStringLiteral("Too few or too many parameters."))
                                      : ErrorOf(c.db, rc);
        c.Release(stmt, cacheKey);
        throw error;
    };
    // For example, SQL with two "?" and one value fails with 3061 before anything is bound.
    if (sqlite3_bind_parameter_count(stmt) != params.size())
        fail(SQLITE_RANGE);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int idx = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, idx);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::Bool:
                // Bool binds as 0 or 1.
                rc = sqlite3_bind_int64(stmt, idx, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, idx, v.toDouble());
                break;
            default: {
                // In the file's own encoding: a comparison with a column then
                // needs no conversion per row.
                const QString s = v.toString();
                if (c.utf16) {
                    rc = sqlite3_bind_text16(stmt, idx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
                } else {
                    const QByteArray utf8 = s.toUtf8();
                    rc = sqlite3_bind_text(stmt, idx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                }
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
    // The Recordset takes over the statement and steps to its first row at once.
    return std::unique_ptr<Recordset>(new Recordset(m_Connection, stmt, cacheKey));
}

quint64 Database::StatementCount() {
    // The total since the process started.
    return g_StatementCount.load();
}
