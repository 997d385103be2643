#pragma once

#include <QString>
#include <QtGlobal>

// A steering side: 1 left, 2 right, 3 both sides. The text is the same in
// every language and is never shown.
class cSteering {
public:
    qint32 ID = 0;
    QString Description;
};
