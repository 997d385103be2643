#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace demo {

// A small writer over the SQLite C API: the build tools create a new
// catalogue file, run the schema and insert rows with prepared statements
// inside one transaction. Errors throw DatabaseError.
struct DatabaseError {
    QString message;
};

class Database {
public:
    explicit Database(const QString &path); // creates (or truncates) the file
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void exec(const QString &sql);
    void execScript(const QString &sqlFile);   // e.g. the schema
    // Runs a script's statements except CREATE INDEX, and returns those for
    // a later run (bulk loads are faster without the indexes in place).
    QStringList execScriptDeferIndexes(const QString &sqlFile);
    void begin() { exec(QStringLiteral("BEGIN")); }
    void commit() { exec(QStringLiteral("COMMIT")); }

    // Inserts one row; a null QVariant is written as NULL.
    void insert(const char *table, std::initializer_list<QVariant> values);

private:
    sqlite3_stmt *statementFor(const char *table, int columns);
    [[noreturn]] void fail(const QString &what);

    sqlite3 *m_db = nullptr;
    struct Cached {
        const char *table;
        sqlite3_stmt *stmt;
    };
    QList<Cached> m_statements;
};

} // namespace demo
