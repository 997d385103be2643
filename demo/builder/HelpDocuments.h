#pragma once

#include <QString>

namespace demo {

// Writes the help documents into docFolder/<LANG>/ (DE, EN, FR, ES, PT,
// NL, IT) from texts/documents.txt and texts/help-topics.txt: the user
// guide (every help topic of the language) and the fitting instructions,
// as PDF files. Returns the number of files written.
int writeHelpDocuments(const QString &sourceDir, const QString &docFolder);

} // namespace demo
