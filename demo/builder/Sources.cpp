/*
 * Reads pipe-separated text tables into SourceRow records and parses the cell formats they use:
 * numbers, per-language texts, id lists with ranges, and space-separated options. Every error is
 * thrown as SourceError and, where a row is known, begins with that row's where().
 */
#include "Sources.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace demo {

// The error names the column one-based, so i = 0 is reported as column 1.
int SourceRow::number(int i) const
{
    bool ok = false;
    const int v = cell(i).toInt(&ok);
    if (!ok)
        throw SourceError{where() + QStringLiteral(": column %1 is not a number: \"%2\"").arg(i + 1).arg(cell(i))};
    return v;
}

// lineNo counts every physical line, including blank and '#' lines that are skipped, so where()
// points at the real line of the file. Cells are trimmed. Rows with more than minColumns cells are
// kept, and rows with fewer throw.
QList<SourceRow> readTable(const QString &path, int minColumns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SourceError{QStringLiteral("cannot read %1").arg(path)};
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QList<SourceRow> rows;
    const QString name = QFileInfo(path).fileName();
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        SourceRow row;
        row.file = name;
        row.line = lineNo;
        for (const QString &c : line.split(QLatin1Char('|')))
            row.cells << c.trimmed();
        if (row.cells.size() < minColumns)
            throw SourceError{row.where() + QStringLiteral(": %1 columns, expected %2").arg(row.cells.size()).arg(minColumns)};
        rows << row;
    }
    return rows;
}

// One cell per language, starting at column first. An empty cell is an error, while "-" marks a
// missing translation and becomes a null QString.
QStringList languageCells(const SourceRow &row, int first)
{
    QStringList texts;
    for (int i = 0; i < languages().size(); ++i) {
        const QString c = row.cell(first + i);
        if (c.isEmpty())
            throw SourceError{row.where() + QStringLiteral(": no text for %1 (write \"-\" for a missing translation)").arg(languages().at(i))};
        texts << (c == QLatin1String("-") ? QString() : c);
    }
    return texts;
}

QList<int> parseIdList(const QString &text, const SourceRow &row)
{
    QList<int> ids;
    if (text.isEmpty())
        return ids;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok1 = false, ok2 = false;
        // The search starts at index 1 so that the sign of a negative number is not taken as a
        // range dash. "2-5" gives 2, 3, 4, 5, while "5-2" throws. An empty part, as in "1,,2",
        // fails toInt and throws.
        const int dash = part.indexOf(QLatin1Char('-'), 1);
        if (dash > 0) {
            const int a = part.left(dash).toInt(&ok1);
            const int b = part.mid(dash + 1).toInt(&ok2);
            if (!ok1 || !ok2 || b < a)
                throw SourceError{row.where() + QStringLiteral(": bad range \"%1\"").arg(part)};
            for (int v = a; v <= b; ++v)
                ids << v;
        } else {
            const int v = part.toInt(&ok1);
            if (!ok1)
                throw SourceError{row.where() + QStringLiteral(": bad number \"%1\"").arg(part)};
            ids << v;
        }
    }
    return ids;
}

QHash<QString, QString> parseOptions(const QString &text)
{
    QHash<QString, QString> opts;
    // A token without '=' maps to an empty string. A repeated key keeps only its last value,
    // because insert replaces the earlier one.
    for (const QString &tok : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = tok.indexOf(QLatin1Char('='));
        if (eq < 0)
            opts.insert(tok, QString());
        else
            opts.insert(tok.left(eq), tok.mid(eq + 1));
    }
    return opts;
}

} // namespace demo
