#pragma once

#include <QFont>

// The screens' font "Arial" is drawn with Liberation Sans, which has the same
// metrics, so that texts take the widths the layouts were made for.
namespace Fonts {
QFont Arial(double pointSize, bool bold = false);
// The font a text starts with until its host gives it one: Arial 8.25.
QFont Default();

// Reads the system's font configuration on a thread of its own. Called
// before the application is made, the reading (which the first text measured
// or drawn would otherwise do, a large part of the start-up) runs while the
// application starts; WaitForConfiguration then waits for it to end. Both
// may be called more than once; a waiting that nothing started returns at
// once.
void StartReadingConfiguration();
void WaitForConfiguration();
} // namespace Fonts
