#pragma once

#include <QString>
#include <QtGlobal>

// A size, with its text in the user language.
class cSize {
public:
    // Sets ID, then fills Description.
    void GetSizeByID(qint32 pgID);
    // Fills Description from ID in the user language; with no text it stays.
    void GetSize();

    qint32 ID = 0;
    QString Description;
};
