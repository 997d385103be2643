#pragma once

#include <QString>
#include <QtGlobal>

// A colour, with its text in the user language.
class cColor {
public:
    qint32 ID = 0;
    QString Description;

    // Fills Description from ID in the user language; with no text it stays.
    void GetColor();
};
