#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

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
    qint32 GetLong(int column) const; // NULL reads 0; a value outside 32 bits fails
    double GetDouble(int column) const; // NULL reads 0
    QString GetText(int column) const;  // NULL reads the empty text
    // Reads a date; NULL returns false and leaves `date` as it was.
    bool GetDate(int column, QDate& date) const;

    void Close();

private:
    friend class Database;
    Recordset(sqlite3* db, sqlite3_stmt* stmt);
    void Step();
    void CheckRow(int column) const;

    sqlite3* m_Db;
    sqlite3_stmt* m_Stmt;
    bool m_EOF = true;
    bool m_BOF = true;
    bool m_Moved = false;
};

// The catalogue database file, opened read-only.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing catalogue file read-only and checks that it holds the
    // catalogue tables. Never creates a file. Throws EngineError.
    static std::unique_ptr<Database> Open(const QString& path);

    // Prepares and runs a statement; the recordset stands on its first row.
    // Throws EngineError when the engine rejects the statement.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const SqlParams& params = {});

    void Close();

    // The number of statements run through OpenRecordset since the program
    // started, for tests that count what a procedure costs.
    static quint64 StatementCount();

    // The names of the tables a catalogue file must hold.
    static const QStringList& CatalogueTables();

    // The collation every text ordering and comparison that ignores case uses.
    static constexpr const char* kCollation = "URVO";

private:
    explicit Database(sqlite3* db);
    sqlite3* m_Db;
};
