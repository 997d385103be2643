#pragma once

#include "CatalogueList.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class cCollection;
class cCarType;
class cColor;
class cSize;
struct MainWindowState;

// The program's single connection to the catalogue database and every
// statement the program runs against it.
//
// Every query traps its own failures: a list query returns no list
// (std::nullopt), a fill-in keeps what it had written, a lookup returns its
// failure value. Failures are recorded in the last-error record and, for
// diagnosis, logged to the category "urvo.data" at info level (off unless
// QT_LOGGING_RULES="urvo.data.info=true").
namespace fnJETDataLayer {

// ---- Connection ---------------------------------------------------------

// Opens the catalogue file read-only. On a failure the connection message
// handler receives "Error during connecting to database: " and the engine's
// text, and bConnected() stays false.
void ConnectDatabase(const QString& DatabasePath);
void DisconnectDatabase();
bool bConnected();

// The database password, a setting of the installation: the key
// Database/Password of the system settings file urvo/installation.ini
// (/etc/xdg/urvo/installation.ini). Read once per connection and never kept.
QString GetDatabasePassword();

// Receives the connection failure text. The application shows it in a
// critical message box with one OK button under the program's title.
using MessageHandler = std::function<void(const QString& text)>;
void SetConnectionMessageHandler(MessageHandler handler);

// The main window's fields the queries read, anew at every query. Without
// one, the defaults of MainWindowState apply.
void SetMainWindowState(const MainWindowState* state);
const MainWindowState& MainState();

// ---- Last-error record --------------------------------------------------

void ClearLastError();
qint32 LastErrNumber();
QString LastErrDescription();

// ---- Top-level lists ----------------------------------------------------

ListResult<cCollection> GetCollections();
ListResult<cCarType> GetCarTypes();
ListResult<cColor> GetColors();
ListResult<cSize> GetSizes();

// ---- User-interface texts -----------------------------------------------

QString GetUIString(const QString& Key);

} // namespace fnJETDataLayer
