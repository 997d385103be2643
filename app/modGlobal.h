#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class SingleInstance;

// The program's folders and what the start-up settles from the command line
// and the configuration file urvo.ini.
namespace modGlobal {

// The data folder (urvo.dat, urvo.ini), less one trailing "/" of the path
// it was given (set once at start-up).
extern QString strDataPath;
// The picture folder, always ending in "/" ("/" alone when nothing was
// configured); catalogue picture names are appended to it directly.
extern QString strPicturesPath;
// Set by the main window's load when it refuses the start: no catalogue file
// ("DataBase not found") or no connection (the connection message). The
// program then ends with status 1, so that a launcher can tell that it never
// started.
extern bool bStartRefused;

// The program's command line after its own name: QCoreApplication's
// arguments less the first.
QStringList CommandLineArguments();

// True when one of the arguments is exactly "/dev" (case-sensitive): no
// window-size restriction, and unloading the main window ends the program.
bool HasDevSwitch(const QStringList& arguments);

// The path the command line names: every argument that is not "/dev",
// joined with one blank, with blanks trimmed at both ends. "/dev" as part of
// an argument ("/srv/dev/urvo", "/DEV") stays in the path.
QString CommandLinePath(const QStringList& arguments);

// The language code for n, the language number less one: 0 "de", 1 "en",
// 2 "fr", 3 "es", 4 "pt", 5 "nl", 6 "it"; anything else, or nothing, "en".
QString LanguageCode(std::optional<qint32> n);
// The entry of the left menu's language list for n: n from 0 to 6, else 1
// (English).
int LanguageListEntry(std::optional<qint32> n);

// The language number less one from the text of [Main] LN: the number at the
// start of the text (0 when none), less 1, rounded halves to even; nothing
// when that is not a Long ("1E400", "9E99").
std::optional<qint32> LanguageNumberFromText(const QString& text);
// The price country from the text of [Main] Country: its leading number
// rounded halves to even; 0 when missing or not a Long.
qint32 UserCountryFromText(const QString& text);

// Everything the start-up settles before the main window loads.
struct StartupSettings {
    bool bDev = false;        // "/dev" was given
    QString strDataPath;      // less one trailing "/"
    QString strPicturesPath;  // always ends in "/"
    std::optional<qint32> n;  // language number less one
    QString m_UserLang;       // LanguageCode(n)
    int LanguageEntry = 1;    // LanguageListEntry(n)
    qint32 m_UserCountry = 0; // [Main] Country
};

// Settles the folders, the language and the price country:
// - a path on the command line is the data folder, less one trailing "/";
//   its ProdPics folder, when it exists, is the picture folder, else
//   [Path] Res of the data folder's urvo.ini;
// - without a path the program folder (less one trailing "/") is the data
//   folder and [Path] Res the picture folder (no ProdPics folder is looked
//   for);
// - the picture folder gets a trailing "/" when it lacks one;
// - the language from [Main] LN, the price country from [Main] Country.
// Reads the file system only; sets nothing.
StartupSettings SettleStartup(const QStringList& arguments, const QString& programFolder);

// The program's start-up procedure: shows the splash, whose Load runs first.
// The program goes on while a window is left afterwards.
void Main(SingleInstance& guard);

} // namespace modGlobal
