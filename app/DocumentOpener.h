#pragma once

#include <QString>

// Opens a document in the program the desktop associates with its kind.
// The main window opens help documents through one of these, so tests can
// hand it a fake.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // True when the desktop took the document (the program it starts is not
    // waited for); False when it has no program for it or could not start
    // one.
    virtual bool Open(const QString& file) = 0;
};

// The desktop's own opener (QDesktopServices, which hands the file to the
// desktop's handler as one argument): the file name never reaches a shell
// command line.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    bool Open(const QString& file) override;
};
