#pragma once

#include <QString>
#include <QStringList>

// Writes catalogue files for the tools that make them (the demo folder, the
// large benchmark catalogue, test fixtures). The program itself only reads.
namespace CatalogueFile {

// Creates `path` anew (an existing file is replaced) and runs each SQL script
// on it in one transaction. Throws EngineError on a failure.
void Create(const QString& path, const QStringList& sqlScripts);

// Runs one more script on an existing file (for tools that add rows in steps).
void Execute(const QString& path, const QString& sqlScript);

} // namespace CatalogueFile
