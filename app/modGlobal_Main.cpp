// The program's start-up procedure.

#include "modGlobal.h"

#include "frmSplash.h"

#include <QCoreApplication>

namespace modGlobal {

void Main(SingleInstance& guard) {
    // The common controls of the desktop run time need no preparing here;
    // the start is the splash, whose Load runs first. A failure of either
    // leaves no window, and the program ends.
    try {
        auto* splash = new frmSplash(CommandLineArguments(), QCoreApplication::applicationDirPath(), guard);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->Load();
    } catch (...) {
    }
}

} // namespace modGlobal
