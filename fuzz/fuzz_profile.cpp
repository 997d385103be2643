// The profile reader and the start-up settlement over a fuzzed urvo.ini:
// the settled folders, language and country follow from the values the
// reader gives, and the data folder is left as it was.

#include "FuzzCheck.h"
#include "fnAPI.h"
#include "modGlobal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The root is made on the first input and kept for the whole process; each input rebuilds only its
// "data" folder inside it.
QTemporaryDir* g_Root = nullptr;

// Every entry below the folder with its size and the hash of its contents.
QString FolderState(const QString& folder) {
    // Each line is an entry's path, a blank and the hex SHA-1 of its contents, with an empty hash
    // for folders and for files that cannot be opened. Hidden and system entries count too.
    // Sorting makes the text independent of the iterator's order, so two calls over an unchanged
    // folder give equal results.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QByteArray hash;
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        entries << path + QLatin1Char(' ') + QString::fromLatin1(hash);
    }
    entries.sort();
    return entries.join(QLatin1Char('\n'));
}

// Every value the reader gives, for any section and key, must be at most 255 characters long and
// never the text "NotFound".
void CheckValue(const QString& ini, const char* section, const char* key) {
    const QString value = fnAPI::GetINIValue(ini, QLatin1String(section), QLatin1String(key));
    FUZZ_CHECK(value.size() <= 255, QStringLiteral("[%1] %2 has %3 characters").arg(section, key).arg(value.size()));
    FUZZ_CHECK(value != QLatin1String("NotFound"), QStringLiteral("[%1] %2").arg(section, key));
}

// Works out from the reader's own values what the settlement should give, then compares the result
// field by field: data folder, /dev flag, picture folder, language and country.
void CheckSettlement(const QStringList& arguments, const QString& programFolder, const QString& dataFolder,
                     bool picturesFolder) {
    const QString ini = dataFolder + QStringLiteral("/urvo.ini");
    const modGlobal::StartupSettings s = modGlobal::SettleStartup(arguments, programFolder);
    const QString arguments1 = arguments.join(QLatin1Char('|'));
    FUZZ_CHECK(s.strDataPath == dataFolder, arguments1 + QStringLiteral(": data folder ") + s.strDataPath);
    FUZZ_CHECK(s.bDev == arguments.contains(QStringLiteral("/dev")), arguments1);

    const bool fromCommandLine = !modGlobal::CommandLinePath(arguments).isEmpty();
    // Suppose a ProdPics folder exists and the data folder came from the command line: then the
    // picture folder is that ProdPics. Otherwise it is [Path] Res as read. In both cases one
    // trailing slash is ensured, so Res "C:/pics" is expected as "C:/pics/" and an empty Res as
    // "/".
    QString pictures = picturesFolder && fromCommandLine
                           ? dataFolder + QStringLiteral("/ProdPics")
                           : fnAPI::GetINIValue(ini, QStringLiteral("Path"), QStringLiteral("Res"));
    if (!pictures.endsWith(QLatin1Char('/')))
        pictures += QLatin1Char('/');
    FUZZ_CHECK(s.strPicturesPath == pictures, arguments1 + QStringLiteral(": picture folder ") + s.strPicturesPath);

    const std::optional<qint32> n =
        modGlobal::LanguageNumberFromText(fnAPI::GetINIValue(ini, QStringLiteral("Main"), QStringLiteral("LN")));
    FUZZ_CHECK(s.n == n && s.m_UserLang == modGlobal::LanguageCode(n) &&
                   s.LanguageEntry == modGlobal::LanguageListEntry(n),
               arguments1 + QStringLiteral(": language ") + s.m_UserLang);
    // Whatever LN holds, the language must be one of these seven codes and its list entry must lie
    // from 0 to 6.
    FUZZ_CHECK(QStringList({"de", "en", "fr", "es", "pt", "nl", "it"}).contains(s.m_UserLang), s.m_UserLang);
    FUZZ_CHECK(s.LanguageEntry >= 0 && s.LanguageEntry <= 6, QString::number(s.LanguageEntry));
    FUZZ_CHECK(s.m_UserCountry == modGlobal::UserCountryFromText(fnAPI::GetINIValue(ini, QStringLiteral("Main"),
                                                                                   QStringLiteral("Country"))),
               arguments1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_Root)
        g_Root = new QTemporaryDir(); // lives as long as the process
    const QString data1 = g_Root->filePath(QStringLiteral("data"));
    QDir(data1).removeRecursively();
    QDir().mkpath(data1);
    // The last byte's lowest bit: with or without a ProdPics folder.
    const bool picturesFolder = size > 0 && (data[size - 1] & 1);
    if (picturesFolder)
        QDir().mkpath(data1 + QStringLiteral("/ProdPics"));
    {
        QFile ini(data1 + QStringLiteral("/urvo.ini"));
        FUZZ_CHECK(ini.open(QIODevice::WriteOnly), ini.fileName());
        ini.write(FuzzBytes(data, size));
    }
    // This is taken after the ini is written and before anything reads it, then compared at the
    // end: neither the reader nor the settlement may create, change or delete anything in the data
    // folder.
    const QString before = FolderState(data1);

    const QString ini = data1 + QStringLiteral("/urvo.ini");
    // Lower- and upper-case spellings of the sections and keys must keep the same rules as the
    // usual spellings.
    for (const char* section : {"Path", "Main", "path", "MAIN"})
        for (const char* key : {"Res", "LN", "Country", "ln"})
            CheckValue(ini, section, key);

    // There are four ways to reach the same data folder: as the only argument; with a trailing
    // slash and /dev; with no arguments, the program folder being the data folder; and /dev alone
    // with a program folder that ends in a slash. Each must settle on the data folder with no
    // trailing slash.
    CheckSettlement({data1}, QStringLiteral("/nonexistent"), data1, picturesFolder);
    CheckSettlement({data1 + QLatin1Char('/'), QStringLiteral("/dev")}, QStringLiteral("/nonexistent"), data1,
                    picturesFolder);
    CheckSettlement({}, data1, data1, picturesFolder);
    CheckSettlement({QStringLiteral("/dev")}, data1 + QLatin1Char('/'), data1, picturesFolder);

    FUZZ_CHECK(FolderState(data1) == before, QStringLiteral("the data folder changed"));
    return 0;
}
