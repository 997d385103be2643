// The product-section road of the main window.

#include "frmMain.h"

void frmMain::ConnectCollectionRoad() {}
