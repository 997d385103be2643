// The searches and filters of the main window.

#include "frmMain.h"

void frmMain::ConnectSearch() {}
