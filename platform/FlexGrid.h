#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A hidden buffer of rows of text cells that sorts whole rows by one column.
// Rows and columns count from 0; a row holds as many cells as it was given.
// A cell outside the buffer reads as the empty text.
//
// Sorting compares case-sensitively and language-aware, in the same fixed
// German order as the catalogue's collation ("Äpfel" beside "Apfel",
// "U4410" before "U449", texts that differ only in case in a fixed order);
// rows whose keys are equal keep their order.
class FlexGrid {
public:
    enum SortOrder { SortAscending = 7, SortDescending = 8 };

    void Clear() { m_rows.clear(); }
    // Appends a row; a tab inside a cell stays part of that cell.
    void AddItem(const QStringList& cells) { m_rows.append(cells); }
    int Rows() const { return int(m_rows.size()); }
    QString TextMatrix(int row, int col) const;

    void SetCol(int col) { m_col = col; }
    int Col() const { return m_col; }
    // Reorders all rows by the text of the sort column.
    void Sort(SortOrder order);

    // The comparison the sort uses: below, equal or above 0.
    static int Compare(const QString& a, const QString& b);

private:
    QList<QStringList> m_rows;
    int m_col = 0;
};
