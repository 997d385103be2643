/*
 * Opens a help document and reports failure the way a shell call would. ShowPDF builds a path
 * under the program's doc folder for ShellCommand, which runs ShellOpen and turns its result into
 * a ShellError via ShellErrorText. ShellOpen checks the given name first, then its resolved
 * target, and returns a shell-style code; only Opened, above 32, has no text and yields no error.
 */
#include "ShellCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString& ShellCommandSource() {
    static const QString source = QStringLiteral("frmMain.ShellCommand");
    return source;
}

bool IsLanguageFolder(const QString& name) {
    static const QStringList folders = {QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("FR"),
                                        QStringLiteral("ES"), QStringLiteral("PT"), QStringLiteral("NL"),
                                        QStringLiteral("IT")};
    return folders.contains(name);
}

bool IsDocumentKind(const QString& name) {
    // Suffixes match in any case, so "Guide.PDF" passes and "Guide.pdf.bak" does not.
    for (const char* kind : {".pdf", ".doc", ".xls"}) {
        if (name.endsWith(QLatin1String(kind), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// Results above 32, such as Opened (42), and unlisted small numbers give nothing, which
// ShellCommand takes as success.
std::optional<QString> ShellErrorText(int result) {
    switch (result) {
    case 0:
        return QStringLiteral("The operating system is out of memory or resources.");
    case 2:
        return QStringLiteral("The specified file was not found.");
    case 3:
        return QStringLiteral("The specified path was not found.");
    case 5:
        return QStringLiteral("The operating system denied access to the specified file.");
    case 8:
        return QStringLiteral("There was not enough memory to complete the operation.");
    case 11:
        return QStringLiteral("The .exe file is invalid (non-Win32\u00AE .exe or error in .exe image).");
    case 26:
        return QStringLiteral("A sharing violation occurred.");
    case 27:
        return QStringLiteral("The file name association is incomplete or invalid.");
    case 28:
        return QStringLiteral("The DDE transaction could not be completed because the request timed out.");
    case 29:
        return QStringLiteral("The DDE transaction failed.");
    case 30:
        return QStringLiteral("The DDE transaction could not be completed because other DDE transactions "
                              "were being processed.");
    case 31:
        return QStringLiteral("There is no application associated with the given file name extension. This "
                              "error will also be returned if you attempt to print a file that is not "
                              "printable.");
    case 32:
        return QStringLiteral("The specified dynamic-link library was not found. ");
    default:
        return std::nullopt;
    }
}

int ShellOpen(DocumentOpener& opener, const QString& programFolder, const QString& file) {
    using namespace ShellResult;
    if (programFolder.isEmpty() || file.isEmpty())
        return FileNotFound;

    // The file's place below the doc folder, read from its name: exactly a
    // language folder and a document name.
    const QString docFolder = QDir::cleanPath(programFolder + QStringLiteral("/doc"));
    const QString named = QDir::cleanPath(file);
    // The appended "/" keeps a sibling like "/opt/app/docs" out; cleanPath has folded any "..", so
    // "doc/EN/../../x.pdf" fails here.
    if (!named.startsWith(docFolder + QLatin1Char('/')))
        return FileNotFound;
    // For "/opt/app/doc/EN/Guide.pdf" the rest is "EN/Guide.pdf", giving two parts; anything
    // nested deeper gives more and is refused.
    const QStringList parts = named.mid(docFolder.size() + 1).split(QLatin1Char('/'));
    if (parts.size() != 2 || !IsLanguageFolder(parts.at(0)) || !IsDocumentKind(parts.at(1)))
        return FileNotFound;

    const QString languageFolder = docFolder + QLatin1Char('/') + parts.at(0);
    // Tested before resolving, so a missing language folder reports 3 rather than the 2 a failed
    // resolve would give.
    if (!QFileInfo(languageFolder).isDir())
        return PathNotFound;

    // Where the file really is, links followed: still in that language
    // folder, and a regular file.
    const QString resolved = QFileInfo(named).canonicalFilePath();
    if (resolved.isEmpty())
        return FileNotFound;
    const QFileInfo target(resolved);
    // The resolved target must sit directly in the canonical language folder, be a regular file
    // and still carry a document suffix, so a link named like a document but pointing elsewhere is
    // refused.
    if (target.absolutePath() != QDir(languageFolder).canonicalPath() || !target.isFile() ||
        !IsDocumentKind(target.fileName()))
        return FileNotFound;
    if (!target.isReadable())
        return AccessDenied;

    // A refusal by the opener is reported as 31, no associated program.
    return opener.Open(resolved) ? Opened : NoAssociation;
}

std::optional<ShellError> ShellCommand(DocumentOpener& opener, const QString& programFolder,
                                       const QString& file) {
    const int result = ShellOpen(opener, programFolder, file);
    const std::optional<QString> text = ShellErrorText(result);
    if (!text)
        return std::nullopt;
    // Result 2 gives -2147221504 + 2 = -2147221502 and the description "frmMain.ShellCommand -> ",
    // CR LF, "The specified file was not found.", CR LF.
    const ShellError first{vbObjectError + result, ShellCommandSource(), *text};
    // Raised again to the caller with the first error's source in front.
    return ShellError{first.Number, ShellCommandSource(),
                      first.Source + QStringLiteral(" -> ") + QStringLiteral("\r\n") + first.Description +
                          QStringLiteral("\r\n")};
}

std::optional<QString> ShowPDF(DocumentOpener& opener, const QString& programFolder,
                               const QString& FileName) {
    const std::optional<ShellError> error =
        ShellCommand(opener, programFolder, programFolder + QStringLiteral("/doc/") + FileName);
    if (!error)
        return std::nullopt;
    // Only the description reaches the caller; number and source are dropped.
    return error->Description;
}
