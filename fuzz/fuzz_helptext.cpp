// The help text parser and its document link: whatever a topic's text or
// the link's file name, the only files handed to the desktop's opener are
// regular help documents inside a language folder of doc/, and a link the
// page shows opens its document.

#include "FuzzCheck.h"
#include "ShellCommand.h"
#include "ucHelpTopic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_Root = nullptr;
QString g_Program;

const QStringList kLanguageFolders = {"DE", "EN", "FR", "ES", "PT", "NL", "IT"};

// Refuses nothing, and checks every file it is handed.
class RecordingOpener final : public DocumentOpener {
public:
    QStringList opened;

    bool Open(const QString& file) override {
        opened << file;
        const QFileInfo info(file);
        const QString canonical = info.canonicalFilePath();
        bool inside = false;
        for (const QString& lang : kLanguageFolders) {
            const QString folder = QFileInfo(g_Program + QStringLiteral("/doc/") + lang).canonicalFilePath();
            inside = inside || (!folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/')) &&
                                !canonical.mid(folder.size() + 1).contains(QLatin1Char('/')));
        }
        FUZZ_CHECK(inside, QStringLiteral("opened %1 (%2), outside doc/<LANG>/").arg(file, canonical));
        FUZZ_CHECK(info.isFile(), QStringLiteral("opened %1, no regular file").arg(file));
        const QString suffix = canonical.right(4).toLower();
        FUZZ_CHECK(suffix == QLatin1String(".pdf") || suffix == QLatin1String(".doc") ||
                       suffix == QLatin1String(".xls"),
                   QStringLiteral("opened %1, no help document").arg(file));
        return true;
    }
};

// The program folder with documents in two language folders, a file of
// another kind, links out of the language folder, documents in doc/ itself
// and in a sibling folder whose name starts like a language folder's, and
// documents outside.
void MakeFolders() {
    g_Root = new QTemporaryDir(); // lives as long as the process
    g_Program = g_Root->filePath(QStringLiteral("bin"));
    const QString doc = g_Program + QStringLiteral("/doc");
    Touch(doc + QStringLiteral("/EN/guide.pdf"));
    Touch(doc + QStringLiteral("/EN/Prices.XLS"));
    Touch(doc + QStringLiteral("/EN/notes.txt"));
    Touch(doc + QStringLiteral("/EN/.hidden.pdf"));
    Touch(doc + QStringLiteral("/DE/anleitung.pdf"));
    Touch(doc + QStringLiteral("/ENX/other.pdf"));
    Touch(doc + QStringLiteral("/top.pdf"));
    Touch(g_Root->filePath(QStringLiteral("outside.pdf")));
    QDir().mkpath(doc + QStringLiteral("/EN/sub.pdf"));
    Link(doc + QStringLiteral("/EN/guide.pdf"), doc + QStringLiteral("/EN/same.pdf"));
    Link(g_Root->filePath(QStringLiteral("outside.pdf")), doc + QStringLiteral("/EN/out.pdf"));
    Link(doc + QStringLiteral("/DE/anleitung.pdf"), doc + QStringLiteral("/EN/german.pdf"));
    Link(doc + QStringLiteral("/ENX"), doc + QStringLiteral("/EN/x"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_Root)
        MakeFolders();
    const QString text = FuzzText(data, size);

    const HelpTextMarkup markup = ParseHelpText(text);
    if (!markup.documentName.isEmpty()) {
        const QString kind = markup.documentName.right(4).toLower();
        FUZZ_CHECK(kind == QLatin1String(".pdf") || kind == QLatin1String(".doc") || kind == QLatin1String(".xls"),
                   QStringLiteral("\"%1\" names the document \"%2\"").arg(text, markup.documentName));
        FUZZ_CHECK(!markup.documentName.contains(QLatin1Char('/')), markup.documentName);
    }

    // The link a topic shows, in two languages, and the file name as the
    // help page could report it.
    RecordingOpener opener;
    for (const char* lang : {"en", "de"}) {
        if (markup.documentName.isEmpty())
            break;
        const QString folder = HelpLanguageFolder(QLatin1String(lang));
        const bool shown = HelpDocumentExists(g_Program, folder, markup.documentName);
        const std::optional<QString> message =
            ShowPDF(opener, g_Program, folder + QLatin1Char('/') + markup.documentName);
        FUZZ_CHECK(!shown || !message,
                   QStringLiteral("the link to %1/%2 is shown but does not open: %3")
                       .arg(folder, markup.documentName, message.value_or(QString())));
    }
    (void)ShowPDF(opener, g_Program, text);
    return 0;
}
