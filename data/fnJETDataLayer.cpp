/*
 * Holds the process's single catalogue connection and the steps every query goes through.
 * ConnectDatabase opens the Database and sets m_bConnected. Query::Run checks that flag, opens a
 * recordset for the SQL with its bound parameters, feeds rows to a callback and records any
 * failure as the last error. The list and text functions bind the user language from the main
 * window state and turn rows into objects through RunList or Run.
 */
#include "fnJETDataLayer.h"

#include "MainWindowState.h"
#include "QueryRunner.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cColor.h"
#include "cSize.h"

#include <QSettings>

#include <cstdio>
#include <memory>

// Only warnings and above are logged by default, so the info-level failure messages of the data
// classes appear only when this category is enabled.
Q_LOGGING_CATEGORY(lcCatalogue, "urvo.data", QtWarningMsg)

namespace fnJETDataLayer {

namespace {

bool m_bConnected = false;
std::unique_ptr<Database> m_Database;
// The two cursors: the recordset a query is reading, while it reads it.
Recordset* m_rsList = nullptr;
Recordset* m_rsDetail = nullptr;
// Set by RecordFailure and cleared at the start of every Run, so it describes only the latest
// query.
qint32 m_LastErrNumber = 0;
QString m_LastErrDescription;

// Not owned: the state passed to SetMainWindowState must outlive every query, since UserLang reads
// it on each call.
const MainWindowState* g_State = nullptr;
MessageHandler g_MessageHandler;
MessageHandler g_DamageMessageHandler;

QString ConnectionMessage(const QString& reason) {
    return QStringLiteral("Error during connecting to database: ") + reason;
}

void ShowMessage(const MessageHandler& handler, const QString& text) {
    if (handler)
        handler(text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

// ---- Connection ---------------------------------------------------------

void ConnectDatabase(const QString& DatabasePath) {
    // Cleared first so that a failed attempt leaves the layer disconnected. The search texts of
    // any earlier catalogue are dropped before another one is opened.
    m_bConnected = false;
    Query::DropSearchTexts();
    try {
        // The catalogue engine keeps no password in the file; the setting is
        // read at connection time all the same and dropped at once.
        {
            QString password = GetDatabasePassword();
            password.fill(QChar(u' '));
        }
        m_Database.reset();
        m_Database = Database::Open(DatabasePath);
        // A catalogue damaged where the connection does not read is found by
        // the session's statements; the user is told once.
        m_Database->SetDamageHandler([](const EngineError& damage) {
            ShowMessage(g_DamageMessageHandler, ConnectionMessage(damage.Text()));
        });
        m_bConnected = true;
    } catch (const EngineError& e) {
        m_Database.reset();
        ShowMessage(g_MessageHandler, ConnectionMessage(e.Text()));
    } catch (const std::exception& e) {
        m_Database.reset();
        ShowMessage(g_MessageHandler, ConnectionMessage(QString::fromLocal8Bit(e.what())));
    }
}

void DisconnectDatabase() {
    if (!m_bConnected)
        return;
    Query::DropSearchTexts();
    // If Close throws, m_bConnected stays true, the database stays held and the error is
    // swallowed.
    try {
        m_Database->Close();
        m_Database.reset();
        m_bConnected = false;
    } catch (...) {
        // Nothing to show at shut-down.
    }
}

bool bConnected() { return m_bConnected; }

// Read from the system-wide INI settings of the installation; a missing entry gives an empty text.
QString GetDatabasePassword() {
    QSettings settings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("urvo"),
                       QStringLiteral("installation"));
    return settings.value(QStringLiteral("Database/Password")).toString();
}

void SetConnectionMessageHandler(MessageHandler handler) { g_MessageHandler = std::move(handler); }

void SetDamageMessageHandler(MessageHandler handler) { g_DamageMessageHandler = std::move(handler); }

void SetMainWindowState(const MainWindowState* state) { g_State = state; }

const MainWindowState& MainState() {
    static const MainWindowState defaults;
    return g_State ? *g_State : defaults;
}

// ---- Last-error record --------------------------------------------------

void ClearLastError() {
    m_LastErrNumber = 0;
    m_LastErrDescription.clear();
}

qint32 LastErrNumber() { return m_LastErrNumber; }
QString LastErrDescription() { return m_LastErrDescription; }

// ---- The steps of every query -------------------------------------------

namespace Query {

// Keeps the failure for LastErrNumber and LastErrDescription, and logs it as "<procedure> failed:
// <number> <text>".
void RecordFailure(const char* procedure, int number, const QString& text) {
    m_LastErrNumber = number;
    m_LastErrDescription = text;
    qCInfo(lcCatalogue, "%s failed: %d %s", procedure, number, qPrintable(text));
}

Outcome Run(const char* procedure, Cursor cursor, const QString& sql, const SqlParams& params, Rows rows,
            const std::function<void(const Recordset&)>& eachRow) {
    // The last error is cleared before the connection check, so a NotConnected outcome leaves no
    // error recorded.
    ClearLastError();
    if (!m_bConnected || !m_Database)
        return Outcome::NotConnected;
    // The chosen cursor points at the open recordset only while rows are read; it is reset to null
    // on every exit, whether the query succeeds or fails.
    Recordset*& slot = cursor == Cursor::List ? m_rsList : m_rsDetail;
    std::unique_ptr<Recordset> rs;
    try {
        rs = m_Database->OpenRecordset(sql, params);
        slot = rs.get();
        // A recordset at both EOF and BOF has no rows; then eachRow never runs and the outcome is
        // still Read.
        if (!(rs->IsEOF() && rs->IsBOF())) {
            rs->MoveFirst();
            while (!rs->IsEOF()) {
                eachRow(*rs);
                // FirstOnly stops after one row, so later matches are ignored; otherwise the loop
                // walks until EOF.
                if (rows == Rows::FirstOnly)
                    break;
                rs->MoveNext();
            }
        }
        rs->Close();
        slot = nullptr;
        return Outcome::Read;
    } catch (const EngineError& e) {
        rs.reset();
        slot = nullptr;
        RecordFailure(procedure, e.Number(), e.Text());
    } catch (const std::exception& e) {
        rs.reset();
        slot = nullptr;
        RecordFailure(procedure, -1, QString::fromLocal8Bit(e.what()));
    }
    return Outcome::Failed;
}

// Returns true when there is no database at all, so only known damage fails the check; that damage
// is then recorded as the last error.
bool CheckSound(const char* procedure) {
    if (!m_Database || !m_Database->Damaged())
        return true;
    const EngineError damage = m_Database->Damage();
    RecordFailure(procedure, damage.Number(), damage.Text());
    return false;
}

// Sets the page cache for the lifetime of this object and, when the object ends, restores
// Database::kPageCacheKb rather than the size in force before. With no database, both steps do
// nothing.
PageCacheBound::PageCacheBound(int kb) {
    if (m_Database)
        m_Database->SetPageCacheKb(kb);
}

PageCacheBound::~PageCacheBound() {
    if (m_Database)
        m_Database->SetPageCacheKb(Database::kPageCacheKb);
}

QString UserLang() { return MainState().m_UserLang; }

QString Num(qint64 value) { return QString::number(value); }

} // namespace Query

using namespace Query;

// ---- Top-level lists ----------------------------------------------------

ListResult<cCollection> GetCollections() {
    // The inner join on the language drops any section without a text in the user language;
    // sections come in ID order.
    const QString sql = QStringLiteral("SELECT tblUrvoCirclesOwner.ID, tblUrvoCirclesOwnerDescription.Description, "
                                       "tblUrvoCirclesOwner.Image "
                                       "FROM tblUrvoCirclesOwner INNER JOIN tblUrvoCirclesOwnerDescription "
                                       "ON tblUrvoCirclesOwner.ID = tblUrvoCirclesOwnerDescription.CirclesOwnerID "
                                       "WHERE tblUrvoCirclesOwnerDescription.Lang = ? "
                                       "ORDER BY tblUrvoCirclesOwner.ID");
    return RunList<cCollection>("GetCollections", sql, {UserLang()}, [](const Recordset& rs) {
        auto c = std::make_shared<cCollection>();
        c->ID = rs.GetLong(0);
        c->Description = rs.GetText(1);
        c->Image = rs.GetText(2);
        return c;
    });
}

ListResult<cCarType> GetCarTypes() {
    const QString sql =
        QStringLiteral("SELECT tblUrvoCarType.ID, tblUrvoCarTypeDescription.Description, "
                       "tblUrvoCarTypeDescription.DescriptionLong, tblUrvoCarType.MopfType, tblUrvoCarType.MopfDate, "
                       "tblUrvoCarType.MopfType2, tblUrvoCarType.MopfDate2 "
                       "FROM tblUrvoCarType INNER JOIN tblUrvoCarTypeDescription "
                       "ON tblUrvoCarType.ID = tblUrvoCarTypeDescription.CarTypeID "
                       "WHERE tblUrvoCarTypeDescription.Lang = ? "
                       "ORDER BY tblUrvoCarTypeDescription.DescriptionLong COLLATE URVO");
    return RunList<cCarType>("GetCarTypes", sql, {UserLang()}, [](const Recordset& rs) {
        auto c = std::make_shared<cCarType>();
        c->ID = rs.GetLong(0);
        c->Description = rs.GetText(1);
        c->DescriptionLong = rs.GetText(2);
        c->MopfType = rs.GetLong(3);
        rs.GetDate(4, c->MopfDate);
        c->MopfType2 = rs.GetLong(5);
        rs.GetDate(6, c->MopfDate2);
        return c;
    });
}

ListResult<cColor> GetColors() {
    const QString sql = QStringLiteral("SELECT tblUrvoColorDescription.ColorID, tblUrvoColorDescription.Description "
                                       "FROM tblUrvoColorDescription WHERE tblUrvoColorDescription.Lang = ? "
                                       "ORDER BY tblUrvoColorDescription.Description COLLATE URVO");
    return RunList<cColor>("GetColors", sql, {UserLang()}, [](const Recordset& rs) {
        auto c = std::make_shared<cColor>();
        c->ID = rs.GetLong(0);
        c->Description = rs.GetText(1);
        return c;
    });
}

ListResult<cSize> GetSizes() {
    const QString sql = QStringLiteral("SELECT tblUrvoSizeDescription.SizeID, tblUrvoSizeDescription.Description "
                                       "FROM tblUrvoSizeDescription WHERE tblUrvoSizeDescription.Lang = ? "
                                       "ORDER BY tblUrvoSizeDescription.Description COLLATE URVO");
    return RunList<cSize>("GetSizes", sql, {UserLang()}, [](const Recordset& rs) {
        auto s = std::make_shared<cSize>();
        s->ID = rs.GetLong(0);
        s->Description = rs.GetText(1);
        return s;
    });
}

// ---- User-interface texts -----------------------------------------------

QString GetUIString(const QString& Key) {
    ClearLastError();
    // The fallback is "language:key", e.g. "de:Open" for the key "Open", so a missing text shows
    // which entry is absent; an empty key gives the empty text.
    QString text = Key.isEmpty() ? QString() : MainState().m_UserLang + QLatin1Char(':') + Key;
    const QString sql =
        QStringLiteral("SELECT tblUrvoStrings.\"String\" FROM tblUrvoStrings "
                       "WHERE tblUrvoStrings.\"Key\" = ? AND tblUrvoStrings.Lang = ?");
    // Only the first matching row counts, and a NULL value keeps the fallback.
    const Outcome outcome = Run("GetUIString", Cursor::List, sql, {Key, UserLang()}, Rows::FirstOnly, [&](const Recordset& rs) {
        if (!rs.IsNull(0))
            text = rs.GetText(0);
    });
    // A failed query returns the fallback at once. When not connected, the fallback still goes
    // through the "_" check below, where a stored "_" yields the empty text.
    if (outcome == Outcome::Failed)
        return text;
    if (text == QLatin1String("_"))
        text.clear();
    return text;
}

} // namespace fnJETDataLayer
