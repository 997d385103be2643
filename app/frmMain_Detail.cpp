// The product detail and picture handlers of the main window.

#include "frmMain.h"

void frmMain::ConnectDetail() {}
