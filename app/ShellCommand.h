#pragma once

#include "DocumentOpener.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Opening the help documents, which lie in the program folder's doc folder,
// one subfolder per language: doc/DE, doc/EN, doc/FR, doc/ES, doc/PT,
// doc/NL, doc/IT.

// An error as ShellCommand raises it.
struct ShellError {
    qint32 Number = 0; // vbObjectError + the shell's result
    QString Source;    // "frmMain.ShellCommand"
    QString Description;
};

// The base of object-defined error numbers, 0x80040000 as a signed Long.
inline constexpr qint32 vbObjectError = -2147221504;

// Results of ShellOpen, numbered as the shell numbers them; above 32 means
// the document was opened.
namespace ShellResult {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int NoAssociation = 31;
inline constexpr int Opened = 42;
} // namespace ShellResult

// The description of the error a result of the shell raises, or nothing for
// a result that raises none (above 32, and the small numbers not listed).
std::optional<QString> ShellErrorText(int result);

// Opens file with the "open" operation through opener and returns the
// shell's result. Only a help document is opened: file must name
// <programFolder>/doc/<LANG>/<name>, LANG being one of the seven language
// folders, and, every link followed, be a regular file in that same folder
// whose name ends in ".pdf", ".doc" or ".xls" (any case). Anything else is a
// file that is not found (2); a missing language folder is a path not found
// (3); a file this user cannot read is access denied (5); an opener that
// refuses the file has no program associated (31). The opener receives the
// resolved path.
int ShellOpen(DocumentOpener& opener, const QString& programFolder, const QString& file);

// ShellOpen, and the error of its result: number vbObjectError + result,
// source "frmMain.ShellCommand", description "frmMain.ShellCommand -> ",
// CR LF, the table's text, CR LF. Nothing when the document was opened.
std::optional<ShellError> ShellCommand(DocumentOpener& opener, const QString& programFolder,
                                       const QString& file);

// The help page's document link: opens <programFolder>/doc/<FileName>
// (FileName being a language folder, "/" and a file name, as the help page
// reports it). Returns the text of the message box to show when it cannot
// be opened, nothing when it was.
std::optional<QString> ShowPDF(DocumentOpener& opener, const QString& programFolder, const QString& FileName);
