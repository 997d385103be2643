/*
 * Turns the command line and the configuration file into the start-up settings. SettleStartup
 * chooses the data folder and the picture folder first, then reads [Main] LN and [Main] Country
 * from that data folder's urvo.ini through the conversion helpers below. It only returns a
 * StartupSettings value; the splash then copies the two paths into strDataPath and
 * strPicturesPath. bStartRefused is read by main when choosing the exit status.
 */
#include "modGlobal.h"

#include "Val.h"
#include "fnAPI.h"

#include <QCoreApplication>

#include <array>

namespace modGlobal {

QString strDataPath;
QString strPicturesPath;
bool bStartRefused = false;

namespace {

constexpr QLatin1String kDevSwitch("/dev");
constexpr std::array<const char*, 7> kLanguageCodes = {"de", "en", "fr", "es", "pt", "nl", "it"};

// Only the blank itself (U+0020) is trimmed, not tabs or line breaks, so "  /data " becomes
// "/data".
QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Exactly one slash goes: "/data//" becomes "/data/".
QString LessOneTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// Rejects both an empty optional and any number outside 0 to 6 before kLanguageCodes is indexed.
bool IsLanguageIndex(std::optional<qint32> n) {
    return n && *n >= 0 && *n < qint32(kLanguageCodes.size());
}

} // namespace

QStringList CommandLineArguments() {
    return QCoreApplication::arguments().mid(1);
}

bool HasDevSwitch(const QStringList& arguments) {
    return arguments.contains(kDevSwitch);
}

// Arguments the shell split are joined again with one blank, so {"/my", "data/", "/dev"} gives
// "/my data/".
QString CommandLinePath(const QStringList& arguments) {
    QStringList parts;
    for (const QString& argument : arguments) {
        if (argument != kDevSwitch)
            parts.append(argument);
    }
    return TrimBlanks(parts.join(QLatin1Char(' ')));
}

QString LanguageCode(std::optional<qint32> n) {
    return QString::fromLatin1(IsLanguageIndex(n) ? kLanguageCodes[*n] : "en");
}

int LanguageListEntry(std::optional<qint32> n) {
    return IsLanguageIndex(n) ? *n : 1;
}

// For example LN=2 gives Val 2.0, less one is 1.0, rounded to 1, which is "en" and list entry 1.
std::optional<qint32> LanguageNumberFromText(const QString& text) {
    return RoundToLong(Val(text) - 1.0);
}

qint32 UserCountryFromText(const QString& text) {
    return RoundToLong(Val(text)).value_or(0);
}

StartupSettings SettleStartup(const QStringList& arguments, const QString& programFolder) {
    StartupSettings s;
    s.bDev = HasDevSwitch(arguments);

    const QString commandLine = CommandLinePath(arguments);
    if (!commandLine.isEmpty()) {
        s.strDataPath = LessOneTrailingSlash(commandLine);
        s.strPicturesPath = s.strDataPath + QStringLiteral("/ProdPics");
        if (!fnAPI::DirExists(s.strPicturesPath, programFolder))
            s.strPicturesPath = fnAPI::GetINIValue(s.strDataPath + QStringLiteral("/urvo.ini"),
                                                   QStringLiteral("Path"), QStringLiteral("Res"));
    } else {
        s.strDataPath = LessOneTrailingSlash(programFolder);
        s.strPicturesPath = fnAPI::GetINIValue(s.strDataPath + QStringLiteral("/urvo.ini"),
                                               QStringLiteral("Path"), QStringLiteral("Res"));
    }
    // When [Path] Res is empty this leaves "/" alone.
    if (!s.strPicturesPath.endsWith(QLatin1Char('/')))
        s.strPicturesPath += QLatin1Char('/');

    const QString ini = s.strDataPath + QStringLiteral("/urvo.ini");
    s.n = LanguageNumberFromText(fnAPI::GetINIValue(ini, QStringLiteral("Main"), QStringLiteral("LN")));
    s.m_UserLang = LanguageCode(s.n);
    s.LanguageEntry = LanguageListEntry(s.n);
    s.m_UserCountry =
        UserCountryFromText(fnAPI::GetINIValue(ini, QStringLiteral("Main"), QStringLiteral("Country")));
    return s;
}

} // namespace modGlobal
