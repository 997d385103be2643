/*
 * Creates or updates SQLite catalogue files by running SQL text, and turns every engine failure
 * into an EngineError. Connection closes its handle when it goes out of scope, also while an
 * exception from Exec is unwinding. A transaction that never reaches COMMIT is therefore dropped
 * when the handle closes. Create deletes any existing file first and runs all of its scripts in
 * one transaction with journal and sync off.
 */
#include "CatalogueFile.h"

#include "Database.h"

#include <QFile>

#include <sqlite3.h>

namespace {

struct Connection {
    sqlite3* db = nullptr;
    // sqlite3_close_v2 accepts a null handle, so this also runs after an open that never set db.
    ~Connection() { sqlite3_close_v2(db); }
};

void Exec(sqlite3* db, const QString& script) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        throw EngineError(rc, text);
    }
}

void Open(Connection& c, const QString& path, int flags) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &c.db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw EngineError(rc, QString::fromUtf8(c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc)));
}

} // namespace

namespace CatalogueFile {

void Create(const QString& path, const QStringList& sqlScripts) {
    QFile::remove(path);
    Connection c;
    Open(c, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Exec(c.db, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"));
    for (const QString& script : sqlScripts)
        Exec(c.db, script);
    Exec(c.db, QStringLiteral("COMMIT;"));
}

void Execute(const QString& path, const QString& sqlScript) {
    Connection c;
    Open(c, path, SQLITE_OPEN_READWRITE);
    Exec(c.db, QStringLiteral("BEGIN;"));
    Exec(c.db, sqlScript);
    Exec(c.db, QStringLiteral("COMMIT;"));
}

} // namespace CatalogueFile
