/*
 * Builds catalogue files through one SQLite connection. The constructor replaces the file and
 * opens it with journal and sync off. Exec runs SQL text. Insert binds values into an INSERT
 * statement that is prepared once per table and kept in m_Statements. The destructor finalizes
 * those statements before closing the connection. Every failure throws EngineError, and Fail
 * builds its text from the connection's latest error.
 */
#include "CatalogueWriter.h"

#include "Database.h"

#include <QFile>

#include <sqlite3.h>

namespace {

QString ReadScript(const QString& sqlFile) {
    QFile f(sqlFile);
    if (!f.open(QIODevice::ReadOnly))
        throw EngineError(SQLITE_CANTOPEN, QStringLiteral("cannot read %1").arg(sqlFile));
    return QString::fromUtf8(f.readAll());
}

} // namespace

CatalogueWriter::CatalogueWriter(const QString& path) {
    QFile::remove(path);
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The destructor does not run when the constructor throws, so a handle that the failed open
    // still produced is closed here.
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc));
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        throw EngineError(rc, QStringLiteral("cannot create %1: %2").arg(path, text));
    }
    // From here on, writes go without a rollback journal and without syncing to disk.
    Exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    Exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

CatalogueWriter::~CatalogueWriter() {
    // Finalizing first lets sqlite3_close_v2 close the file at once, instead of waiting for
    // statements that are still open.
    for (const Cached& c : m_Statements)
        sqlite3_finalize(c.stmt);
    sqlite3_close_v2(m_Db);
}

void CatalogueWriter::Create(const QString& path, const QStringList& sqlScripts) {
    // If a script throws, COMMIT never runs and the writer's destructor closes the file.
    CatalogueWriter writer(path);
    writer.Begin();
    for (const QString& script : sqlScripts)
        writer.Exec(script);
    writer.Commit();
}

void CatalogueWriter::Fail(const QString& what) {
    // The code and text are the connection's most recent error, so Fail must follow directly after
    // the failing call.
    throw EngineError(m_Db ? sqlite3_errcode(m_Db) : SQLITE_NOMEM,
                      what + QStringLiteral(": ") + QString::fromUtf8(m_Db ? sqlite3_errmsg(m_Db) : "out of memory"));
}

void CatalogueWriter::Exec(const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(m_Db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        // The first 200 characters of the SQL are appended so the failing statement can be found.
        throw EngineError(rc, msg + QStringLiteral(" in: ") + sql.left(200));
    }
}

void CatalogueWriter::ExecScript(const QString& sqlFile) { Exec(ReadScript(sqlFile)); }

QStringList CatalogueWriter::ExecScriptDeferIndexes(const QString& sqlFile) {
    QStringList indexes;
    QString tables;
    // The schema holds no ";" inside its statements.
    for (const QString& stmt : ReadScript(sqlFile).split(QLatin1Char(';'))) {
        // Lines starting with "--" are dropped. A comment-only piece is then skipped, and "--
        // ix\nCREATE INDEX a ON t(x)" still counts as an index.
        QString body;
        for (const QString& line : stmt.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                body += line + QLatin1Char('\n');
        if (body.trimmed().isEmpty())
            continue;
        if (body.trimmed().startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive))
            indexes << body.trimmed();
        else
            tables += body + QLatin1Char(';');
    }
    // All the other statements run together in one Exec.
    Exec(tables);
    return indexes;
}

void CatalogueWriter::UniquePartNumberIndex() {
    // Finds any non-null part number that has more than one row; LIMIT 1 stops at the first one.
    const char* twice = "SELECT 1 FROM tblUrvoU4Numbers WHERE ShrtU4Number IS NOT NULL "
                        "GROUP BY ShrtU4Number HAVING count(*) > 1 LIMIT 1";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_Db, twice, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail(QString::fromLatin1(twice));
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    // With a duplicate present, the schema's index is left as it is.
    if (rc == SQLITE_ROW)
        return;
    if (rc != SQLITE_DONE)
        Fail(QString::fromLatin1(twice));
    // The unique index replaces the old one under the same name.
    Exec(QStringLiteral("DROP INDEX IF EXISTS ixU4Numbers_Number;"
                        "CREATE UNIQUE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number)"));
}

sqlite3_stmt* CatalogueWriter::StatementFor(const char* table, int columns) {
    // The lookup compares pointers, not text, and ignores columns, so a table's statement keeps
    // the column count of its first Insert.
    for (const Cached& c : m_Statements)
        if (c.table == table)
            return c.stmt;
    QString sql = QStringLiteral("INSERT INTO %1 VALUES (").arg(QLatin1String(table));
    // For three values this gives "INSERT INTO t VALUES (?,?,?)".
    for (int i = 0; i < columns; ++i)
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
    sql += QLatin1Char(')');
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_Db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        Fail(sql);
    m_Statements.append({table, stmt});
    return stmt;
}

void CatalogueWriter::Insert(const char* table, std::initializer_list<QVariant> values) {
    sqlite3_stmt* stmt = StatementFor(table, int(values.size()));
    int i = 1;
    for (const QVariant& v : values) {
        int rc = SQLITE_OK;
        // Int and LongLong bind as integers and Double as real. Every other type binds as its
        // toString text, so true is written as "true".
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i, v.toDouble());
        } else {
            const QByteArray utf8 = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end
            // of this block.
            rc = sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            Fail(QStringLiteral("bind %1").arg(QLatin1String(table)));
        ++i;
    }
    if (sqlite3_step(stmt) != SQLITE_DONE)
        Fail(QStringLiteral("insert into %1").arg(QLatin1String(table)));
    // Reset and unbound, the cached statement is ready for the table's next row.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}
