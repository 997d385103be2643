#pragma once

#include <QFont>

// The screens' font "Arial" is drawn with Liberation Sans, which has the same
// metrics, so that texts take the widths the layouts were made for.
namespace Fonts {
QFont Arial(double pointSize, bool bold = false);
// The font a text starts with until its host gives it one: Arial 8.25.
QFont Default();
} // namespace Fonts
