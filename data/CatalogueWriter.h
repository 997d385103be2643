#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

// Writes catalogue files for the tools that make them (the demo folder, the
// large benchmark catalogue, test fixtures). The program itself only reads.
// Every failure throws EngineError.
class CatalogueWriter {
public:
    // Creates `path` anew (an existing file is replaced).
    explicit CatalogueWriter(const QString& path);
    ~CatalogueWriter();
    CatalogueWriter(const CatalogueWriter&) = delete;
    CatalogueWriter& operator=(const CatalogueWriter&) = delete;

    // Creates `path` anew and runs each SQL script on it in one transaction.
    static void Create(const QString& path, const QStringList& sqlScripts);

    void Exec(const QString& sql);
    void ExecScript(const QString& sqlFile); // e.g. the schema
    // Runs a script's statements except CREATE INDEX, and returns those for
    // a later run (bulk loads are faster without the indexes in place).
    QStringList ExecScriptDeferIndexes(const QString& sqlFile);
    // Makes the part-number index of the schema unique when no part number
    // has two rows; the word search then reads a part number's row once.
    void UniquePartNumberIndex();
    void Begin() { Exec(QStringLiteral("BEGIN")); }
    void Commit() { Exec(QStringLiteral("COMMIT")); }

    // Inserts one row with a prepared statement kept per table; a null
    // QVariant is written as NULL.
    void Insert(const char* table, std::initializer_list<QVariant> values);

private:
    sqlite3_stmt* StatementFor(const char* table, int columns);
    [[noreturn]] void Fail(const QString& what);

    sqlite3* m_Db = nullptr;
    struct Cached {
        const char* table;
        sqlite3_stmt* stmt;
    };
    QList<Cached> m_Statements;
};
