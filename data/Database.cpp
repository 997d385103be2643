#include "Database.h"

#include "JetPattern.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

std::atomic<quint64> g_StatementCount{0};

EngineError ErrorOf(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return EngineError(rc, QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
}

// Text order of the catalogue: a fixed locale, letters compared without
// regard to case but with regard to accents ("Äpfel" sorts beside "Apfel").
const QCollator& CatalogueCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int CollateCompare(void*, int len1, const void* p1, int len2, const void* p2) {
    const QStringView a(static_cast<const QChar*>(p1), len1 / 2);
    const QStringView b(static_cast<const QChar*>(p2), len2 / 2);
    const int r = CatalogueCollator().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QString ArgText(sqlite3_value* v) {
    const void* p = sqlite3_value_text16(v);
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString(static_cast<const QChar*>(p), bytes / 2) : QString();
}

void DeletePattern(void* p) { delete static_cast<JetPattern*>(p); }

// like(pattern, text): text Like pattern in the catalogue's pattern language.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2) {
        sqlite3_result_error(ctx, "ESCAPE is not supported in Like", -1);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        pattern = new JetPattern(ArgText(argv[0]));
        sqlite3_set_auxdata(ctx, 0, pattern, DeletePattern);
        pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            // The engine could not keep the compiled pattern; match once without it.
            sqlite3_result_int(ctx, JetPattern::Like(ArgText(argv[1]), ArgText(argv[0])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, pattern->Matches(ArgText(argv[1])) ? 1 : 0);
}

} // namespace

EngineError::EngineError(int number, QString text)
    : m_Number(number), m_Text(std::move(text)), m_What(m_Text.toUtf8()) {}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(sqlite3* db, sqlite3_stmt* stmt) : m_Db(db), m_Stmt(stmt) {
    try {
        Step();
    } catch (...) {
        sqlite3_finalize(m_Stmt);
        m_Stmt = nullptr;
        throw;
    }
    m_BOF = m_EOF;
}

Recordset::~Recordset() { Close(); }

void Recordset::Close() {
    if (m_Stmt) {
        sqlite3_finalize(m_Stmt);
        m_Stmt = nullptr;
    }
    m_EOF = m_BOF = true;
}

void Recordset::Step() {
    const int rc = sqlite3_step(m_Stmt);
    if (rc == SQLITE_ROW) {
        m_EOF = false;
    } else if (rc == SQLITE_DONE) {
        m_EOF = true;
    } else {
        m_EOF = true;
        throw ErrorOf(m_Db, rc);
    }
}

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

int Recordset::FieldCount() const { return m_Stmt ? sqlite3_column_count(m_Stmt) : 0; }

void Recordset::CheckRow(int column) const {
    if (!m_Stmt || m_EOF)
        throw EngineError(3021, QStringLiteral("No current record."));
    if (column < 0 || column >= sqlite3_column_count(m_Stmt))
        throw EngineError(3265, QStringLiteral("Item not found in this collection."));
}

bool Recordset::IsNull(int column) const {
    CheckRow(column);
    return sqlite3_column_type(m_Stmt, column) == SQLITE_NULL;
}

qint32 Recordset::GetLong(int column) const {
    CheckRow(column);
    qint64 value = 0;
    switch (sqlite3_column_type(m_Stmt, column)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        value = sqlite3_column_int64(m_Stmt, column);
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(m_Stmt, column);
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

bool Recordset::GetDate(int column, QDate& date) const {
    CheckRow(column);
    if (sqlite3_column_type(m_Stmt, column) == SQLITE_NULL)
        return false;
    const QString text = GetText(column).trimmed();
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    if (!d.isValid())
        throw EngineError(EngineError::TypeMismatch, QStringLiteral("Type mismatch"));
    date = d;
    return true;
}

// ----------------------------------------------------------------- Database

Database::Database(sqlite3* db) : m_Db(db) {}

Database::~Database() { Close(); }

void Database::Close() {
    if (m_Db) {
        // Recordsets still open keep the connection until they finish.
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
}

const QStringList& Database::CatalogueTables() {
    static const QStringList tables = {
        QStringLiteral("tblUrvoCirclesOwner"),
        QStringLiteral("tblUrvoCirclesOwnerDescription"),
        QStringLiteral("tblUrvoProductGroup"),
        QStringLiteral("tblUrvoProductGroupDescription"),
        QStringLiteral("tblUrvoPartFamily"),
        QStringLiteral("tblUrvoPartFamilyDescription"),
        QStringLiteral("tblUrvoRangeGroup"),
        QStringLiteral("tblUrvoRangeGroupDescription"),
        QStringLiteral("tblUrvoU4Numbers"),
        QStringLiteral("tblUrvoProductDescription"),
        QStringLiteral("tblUrvoU4NumberTypeDescription"),
        QStringLiteral("tblUrvoCarType"),
        QStringLiteral("tblUrvoCarTypeDescription"),
        QStringLiteral("tblUrvoLinkCarTypeU4Numbers"),
        QStringLiteral("tblUrvoLinkSizeU4Numbers"),
        QStringLiteral("tblUrvoLinkRemarksU4Numbers"),
        QStringLiteral("tblUrvoSpareParts"),
        QStringLiteral("tblUrvoRemarksDescription"),
        QStringLiteral("tblUrvoSteering"),
        QStringLiteral("tblUrvoColorDescription"),
        QStringLiteral("tblUrvoSizeDescription"),
        QStringLiteral("tblUrvoProducer"),
        QStringLiteral("tblUrvoCountry"),
        QStringLiteral("tblUrvoCountryPrices"),
        QStringLiteral("tblUrvoStrings"),
    };
    return tables;
}

std::unique_ptr<Database> Database::Open(const QString& path) {
    sqlite3* raw = nullptr;
    // Read-only, never created, no URI file names.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    // An absolute path is never read as a URI file name, whatever the
    // library's build options.
    const QByteArray name = path.isEmpty() ? QByteArray() : QFileInfo(path).absoluteFilePath().toUtf8();
    int rc = name.isEmpty() || name.contains('\0') ? SQLITE_CANTOPEN
                                                   : sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        EngineError error = raw ? ErrorOf(raw, rc) : EngineError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close_v2(raw);
        throw error;
    }
    std::unique_ptr<Database> db(new Database(raw));

    sqlite3_extended_result_codes(raw, 0);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);

    rc = sqlite3_create_collation_v2(raw, kCollation, SQLITE_UTF16, nullptr, CollateCompare, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(raw, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, LikeFunction,
                                     nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(raw, "like", 3, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, LikeFunction,
                                     nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw ErrorOf(raw, rc);

    // Hold the file for the whole session: no lock round trip per statement.
    rc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw ErrorOf(raw, rc);

    // The file must be a catalogue: a database holding every catalogue table.
    QStringList present;
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (!rs->IsEOF()) {
            present << rs->GetText(0).toLower();
            rs->MoveNext();
        }
    }
    for (const QString& table : CatalogueTables()) {
        if (!present.contains(table.toLower()))
            throw EngineError(EngineError::NotACatalogue,
                              QStringLiteral("The file is not a catalogue database (table %1 is missing).").arg(table));
    }
    return db;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const SqlParams& params) {
    if (!m_Db)
        throw EngineError(3420, QStringLiteral("Object invalid or no longer set."));
    ++g_StatementCount;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare16_v2(m_Db, sql.utf16(), int(sql.size() * 2), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw ErrorOf(m_Db, rc);
    }
    if (!stmt)
        throw EngineError(3000, QStringLiteral("The statement is empty."));
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        sqlite3_finalize(stmt);
        throw EngineError(3061, QStringLiteral("Too few or too many parameters."));
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int idx = i + 1;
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
                rc = sqlite3_bind_int64(stmt, idx, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, idx, v.toDouble());
                break;
            default: {
                const QString s = v.toString();
                rc = sqlite3_bind_text16(stmt, idx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            throw ErrorOf(m_Db, rc);
        }
    }
    return std::unique_ptr<Recordset>(new Recordset(m_Db, stmt));
}

quint64 Database::StatementCount() { return g_StatementCount.load(); }
