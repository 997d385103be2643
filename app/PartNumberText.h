#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Reading and taking apart the texts a part number travels in.
namespace PartNumberText {

// The number a typed or linked part number stands for. A leading "U4" (in
// capitals exactly) is dropped; the rest is read by Val (blanks, tabs and
// line feeds skipped anywhere, sign, decimal point, exponent E or D, "&H"
// and "&O", the longest leading number, 0 for no number) and rounded to a
// whole number, halves to the even neighbour. The range is checked on the
// floating-point value: a number outside the 32-bit signed range gives
// nothing ("9E99", "1E400").
std::optional<qint32> ReadU4Number(const QString& U4Number);

// The product version held in a part-number entry text ("U4", the number,
// two blanks, the description): the text after its first two-blank
// separator, whatever the number's length; the empty text when there is no
// separator.
QString ProductVersionOfEntry(const QString& ProductName);

} // namespace PartNumberText
