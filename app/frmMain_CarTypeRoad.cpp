// The car-type road of the main window.

#include "frmMain.h"

void frmMain::ConnectCarTypeRoad() {}
