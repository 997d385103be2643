#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace DatabaseDetail {
struct Connection;
}

// A failure of the catalogue engine: a number and a text, as every engine
// operation reports it. The number is the engine's result code, or one of
// the codes below for failures this layer finds itself.
class EngineError : public std::exception {
public:
    enum : int {
        TypeMismatch = 13, // a value that cannot be read as the wanted type
        Overflow = 6,      // a whole number outside the 32-bit range
        NotACatalogue = 3024,
    };

    EngineError(int number, QString text);

    int Number() const { return m_Number; }
    const QString& Text() const { return m_Text; }
    const char* what() const noexcept override { return m_What.constData(); }

private:
    int m_Number;
    QString m_Text;
    QByteArray m_What;
};

// Values bound to the "?" placeholders of a statement, in order: a QString,
// a whole number or a double; a null QVariant binds NULL.
using SqlParams = QList<QVariant>;

// The rows of one statement, read forward only, fields by position.
class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Both are true when the statement gave no rows; EOF is true after the last row.
    bool IsEOF() const { return m_EOF; }
    bool IsBOF() const { return m_BOF; }

    void MoveFirst(); // the recordset starts on its first row; a later call fails
    void MoveNext();

    int FieldCount() const;
    bool IsNull(int column) const;
    bool IsText(int column) const;    // a text value (not NULL, a number or a blob)
    bool IsInteger(int column) const; // a whole-number value
    qint32 GetLong(int column) const;   // NULL reads 0; a value outside 32 bits fails
    double GetDouble(int column) const; // NULL reads 0
    QString GetText(int column) const;  // NULL reads the empty text
    // The text in UTF-8, valid until the next call on the recordset; NULL
    // reads as empty.
    QByteArrayView GetUtf8(int column) const;
    // Reads a date; NULL returns false and leaves `date` as it was.
    bool GetDate(int column, QDate& date) const;

    void Close();

private:
    friend class Database;
    Recordset(std::shared_ptr<DatabaseDetail::Connection> connection, sqlite3_stmt* stmt, QString cacheKey);
    void Step();
    void CheckRow(int column) const;

    std::shared_ptr<DatabaseDetail::Connection> m_Connection;
    sqlite3_stmt* m_Stmt;
    QString m_CacheKey; // the statement's text when it came from the cache, else empty
    bool m_EOF = true;
    bool m_BOF = true;
    bool m_Moved = false;
};

// The catalogue database file, opened read-only.
//
// Compiled statements are kept by their text and reset and re-bound when the
// same text runs again, so statements should carry their values as bound
// parameters. Once a statement reports a damaged file, every later statement
// and every step of one still open fails with that error: a damaged catalogue
// is never read as sound again on this connection.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing catalogue file read-only and checks that it holds the
    // catalogue tables. Never creates a file. Throws EngineError.
    static std::unique_ptr<Database> Open(const QString& path);

    // Runs a statement (compiled once per text, see above); the recordset
    // stands on its first row. Throws EngineError when the engine rejects the
    // statement.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const SqlParams& params = {});

    void Close();

    // The most the connection's page cache holds, in kB: kPageCacheKb from
    // the start. A smaller size lets go of the pages above it at once.
    void SetPageCacheKb(int kb);
    static constexpr int kPageCacheKb = 24576;

    // True once a statement has met a damaged file; the engine's error then.
    bool Damaged() const;
    EngineError Damage() const;

    // Called once, with the engine's error, when a statement first meets a
    // damaged file. It runs inside the failing statement, just before that
    // throws: it must neither throw nor run statements.
    using DamageHandler = std::function<void(const EngineError& damage)>;
    void SetDamageHandler(DamageHandler handler);

    // The number of statements run through OpenRecordset since the program
    // started, for tests that count what a procedure costs.
    static quint64 StatementCount();

    // The names of the tables a catalogue file must hold.
    static const QStringList& CatalogueTables();
    // The columns of a catalogue table that the statements read.
    static QStringList CatalogueColumns(const QString& table);

    // The collation every text ordering and comparison that ignores case uses.
    static constexpr const char* kCollation = "URVO";
    // The same comparison as the collation: below, at or above 0.
    static int CollationCompare(QStringView a, QStringView b);

private:
    explicit Database(std::shared_ptr<DatabaseDetail::Connection> connection);
    std::shared_ptr<DatabaseDetail::Connection> m_Connection;
};
