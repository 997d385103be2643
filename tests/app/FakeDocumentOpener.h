#pragma once

#include "DocumentOpener.h"

#include <QStringList>

// Records the files it is asked to open and answers as told.
class FakeDocumentOpener final : public DocumentOpener {
public:
    bool accepts = true;
    QStringList opened;

    bool Open(const QString& file) override {
        opened.append(file);
        return accepts;
    }
};
