#include "Version.h"

// URVO_VERSION is the project's version, given by the build.
QString VersionLine() {
    return QStringLiteral("URVO " URVO_VERSION);
}
