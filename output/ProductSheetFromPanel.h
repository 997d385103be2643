#pragma once

#include "ProductSheet.h"

class ucProductShowPanel;

// The sheet of what the detail panel shows: every caption and value read
// back through the panel's getters, as they stand when printing starts.
ProductSheet ReadProductSheet(const ucProductShowPanel& panel);
