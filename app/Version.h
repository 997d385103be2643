#pragma once

#include <QString>

// The splash window's version line: "URVO " and the project's version.
QString VersionLine();
