#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The number at the start of a text, read as the forms run time's Val reads
// it:
// - blanks, tabs and line feeds are skipped wherever they stand ("1 2" is 12);
// - a decimal number: an optional sign, digits with at most one decimal
//   point, and an optional exponent of "E" or "D" (any case) with its own
//   optional sign and digits ("1.5E3", "2D-1", ".5", "5.");
// - or a radix number: "&H" and hex digits, "&O" and octal digits (prefix and
//   digits in any case). A value up to 0xFFFF reads as a 16-bit signed
//   Integer, up to 0xFFFFFFFF as a 32-bit signed Long (so "&HFFFF" is -1);
//   a wider one is too large for either and reads as +infinity;
// - the longest leading part that forms such a number counts, the rest is
//   ignored ("2abc" is 2, "1E" is 1); a text that does not start with a
//   number gives 0 ("abc", "", "-", "nan").
// A decimal number beyond the range of a double reads as +-infinity ("1E400").
double Val(const QString& text);

// The Long a floating-point value becomes: rounded to the nearest whole
// number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2), and
// only when the rounded value lies within the 32-bit signed range. NaN,
// infinities and values out of range give nothing.
std::optional<qint32> RoundToLong(double value);
