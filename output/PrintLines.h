#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The line rules of the printed sheet. Widths are twips, measured through
// TextMeasurer::Current() in the font the text prints in.

// The nearest whole twip, a half going to the even neighbour. The value is
// first taken to a millionth of a twip, so that a half reached through
// floating-point arithmetic counts as a half.
int WholeTwip(double twips);

// The wrap of the description and of both remark columns: the text is split
// at every blank into words (a run of blanks gives empty words, which count
// like any other); a word that would make the line strictly wider than the
// width starts the next line, except the text's first word, which stays on
// the first line however wide it is. An empty text gives one empty line. The
// lines are returned as they print, without the blank that ends each one.
QStringList PrintWrapLines(const QString& text, int width, const QFont& font);

// The car-type list: the value is split at every "," into items; an item
// that would make the line strictly wider than the width starts the next
// line, without the blank that followed its comma, unless the line is still
// empty. A line that another follows ends with its comma.
QStringList PrintCarTypeLines(const QString& value, int width, const QFont& font);
