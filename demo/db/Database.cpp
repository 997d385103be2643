/*
 * Creates a fresh SQLite file and loads it. The constructor opens the file with journaling and
 * syncing off, `exec` and `execScript` run SQL text, and `execScriptDeferIndexes` splits a schema
 * so its CREATE INDEX statements can run after the bulk insert. `insert` binds one row to a
 * prepared INSERT that is cached per table and reused for every later row. Every failure is thrown
 * as a `DatabaseError` carrying SQLite's message.
 */
#include "Database.h"

#include <QFile>

#include <sqlite3.h>

namespace demo {

Database::Database(const QString &path)
{
    // Any old file is deleted first, so each run starts from an empty database rather than adding
    // to an earlier one.
    QFile::remove(path);
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot create %1").arg(path));
    // With no journal and no syncing, a crash mid-build can leave the file corrupt.
    exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

Database::~Database()
{
    for (const Cached &c : m_statements)
        sqlite3_finalize(c.stmt);
    sqlite3_close(m_db);
}

void Database::fail(const QString &what)
{
    // `m_db` is only null when SQLite could not even allocate the connection, so there is no
    // handle to ask for a message.
    throw DatabaseError{what + QStringLiteral(": ") + QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory")};
}

void Database::exec(const QString &sql)
{
    char *err = nullptr;
    // `sqlite3_exec` runs every statement in the text in turn, which is why a whole schema file
    // can be passed in one call.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw DatabaseError{msg + QStringLiteral(" in: ") + sql.left(200)};
    }
}

void Database::execScript(const QString &sqlFile)
{
    QFile f(sqlFile);
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseError{QStringLiteral("cannot read %1").arg(sqlFile)};
    exec(QString::fromUtf8(f.readAll()));
}

QStringList Database::execScriptDeferIndexes(const QString &sqlFile)
{
    QFile f(sqlFile);
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseError{QStringLiteral("cannot read %1").arg(sqlFile)};
    QStringList indexes;
    QString tables;
    // The schema holds no ";" inside its statements.
    for (const QString &stmt : QString::fromUtf8(f.readAll()).split(QLatin1Char(';'))) {
        QString body;
        for (const QString &line : stmt.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                body += line + QLatin1Char('\n');
        if (body.trimmed().isEmpty())
            continue;
        // Comment lines are already stripped from `body`, so an index statement preceded by a
        // comment is still recognised here.
        if (body.trimmed().startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive))
            indexes << body.trimmed();
        else
            tables += body + QLatin1Char(';');
    }
    // Everything except the indexes runs as one script, with each statement given back the ";"
    // that the split removed.
    exec(tables);
    return indexes;
}

sqlite3_stmt *Database::statementFor(const char *table, int columns)
{
    // Entries are matched by the table pointer's address, not its text. The first call for a
    // pointer fixes how many "?" placeholders the statement has.
    for (const Cached &c : m_statements)
        if (c.table == table)
            return c.stmt;
    QString sql = QStringLiteral("INSERT INTO %1 VALUES (").arg(QLatin1String(table));
    for (int i = 0; i < columns; ++i)
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
    sql += QLatin1Char(')');
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        fail(sql);
    m_statements.append({table, stmt});
    return stmt;
}

void Database::insert(const char *table, std::initializer_list<QVariant> values)
{
    sqlite3_stmt *stmt = statementFor(table, int(values.size()));
    int i = 1;
    for (const QVariant &v : values) {
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i, v.toDouble());
        } else {
            const QByteArray utf8 = v.toString().toUtf8();
            // `SQLITE_TRANSIENT` makes SQLite copy the bytes, because `utf8` is destroyed at the
            // end of this block.
            rc = sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(QStringLiteral("bind %1").arg(QLatin1String(table)));
        ++i;
    }
    if (sqlite3_step(stmt) != SQLITE_DONE)
        fail(QStringLiteral("insert into %1").arg(QLatin1String(table)));
    // Resetting and clearing leaves the cached statement ready for the table's next row with no
    // stale values.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

} // namespace demo
