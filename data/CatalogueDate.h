#pragma once

#include <QDate>

// The date a new catalogue object holds before a date is read into it: the
// zero date of the catalogue (30 December 1899).
inline QDate ZeroDate() { return QDate(1899, 12, 30); }
