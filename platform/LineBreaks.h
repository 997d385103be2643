#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Line counting of the wrapping labels. A text is split at every single
// blank into words (consecutive blanks give empty words, which take their
// turn like any other); the line is rebuilt word by word and a word that
// makes it strictly wider than the limit starts the next line, so a word is
// never split and a word wider than the limit stands on a line of its own.
// The first word is tested like any other: a single word wider than the limit
// counts one break. Widths come from TextMeasurer::Current() in the font of
// the label that shows the text, always of the whole line: every line's end
// is measured (the line up to the break fits unless it is one word, the line
// with the next word does not); its characters' widths only say where to
// look.

// The number of line breaks the text needs at the limit (twips); a non-empty
// text takes that many lines plus one.
int CountLineBreaks(const QString& text, int limit, const QFont& font);

// The lines the rule above gives, as they are drawn. The break that a first
// word wider than the limit counts has no line before it, so that word is
// drawn on the first line. An empty text gives no lines.
QStringList BreakLines(const QString& text, int limit, const QFont& font);

// Paragraph rule: CR LF, CR and LF each end a line; each paragraph is then
// broken as above. The count is the lines the text takes less one (0 for an
// empty text).
int CountParagraphLineBreaks(const QString& text, int limit, const QFont& font);
QStringList BreakParagraphLines(const QString& text, int limit, const QFont& font);
// The paragraphs of a text: split at CR LF, CR and LF.
QStringList SplitParagraphs(const QString& text);
