#pragma once

#include <QString>
#include <QtGlobal>

// A size, with its text in the user language.
class cSize {
public:
    qint32 ID = 0;
    QString Description;
};
