#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the demo sources: plain text tables, one row a line, cells
// separated by "|". Blank lines and lines starting with "#" are skipped,
// cells are trimmed. In the language columns (always de, en, fr, es, pt,
// nl, it) a cell of "-" marks a translation that is deliberately missing.

namespace demo {

inline const QStringList &languages()
{
    static const QStringList langs{"de", "en", "fr", "es", "pt", "nl", "it"};
    return langs;
}

struct SourceRow {
    QString file;
    int line = 0;
    QStringList cells;

    QString cell(int i) const { return i < cells.size() ? cells.at(i) : QString(); }
    int number(int i) const;               // throws on a non-number
    QString where() const { return file + QLatin1Char(':') + QString::number(line); }
};

// Thrown for any fault in the sources; main() prints it and fails the build.
struct SourceError {
    QString message;
};

// Reads a table; every row must have at least minColumns cells.
QList<SourceRow> readTable(const QString &path, int minColumns);

// The seven texts of a row, starting at column first; "-" gives a null QString.
QStringList languageCells(const SourceRow &row, int first);

// "1,2,5-8" -> 1 2 5 6 7 8
QList<int> parseIdList(const QString &text, const SourceRow &row);

// Space-separated key=value options of a row's option cell.
QHash<QString, QString> parseOptions(const QString &text);

} // namespace demo
