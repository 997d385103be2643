#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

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

    void Clear();
    // Appends a row; a tab inside a cell stays part of that cell.
    void AddItem(const QStringList& cells);
    int Rows() const { return int(m_rowCount); }
    QString TextMatrix(int row, int col) const;

    void SetCol(int col) { m_col = col; }
    int Col() const { return m_col; }
    // Reorders all rows by the text of the sort column.
    void Sort(SortOrder order);

    // The comparison the sort uses: below, equal or above 0.
    static int Compare(const QString& a, const QString& b);

private:
    QString& Cell(qsizetype row, int col) { return m_cells[static_cast<size_t>(row * m_width + col)]; }
    const QString& Cell(qsizetype row, int col) const {
        return m_cells[static_cast<size_t>(row * m_width + col)];
    }

    // The rows side by side, m_width cells to a row (as many as the widest
    // row was given; the cells a row was not given are null and read as the
    // empty text), rather than a list of cells per row: such a list costs
    // each row a block of its own, 56 bytes more for six cells. A deque's
    // small blocks grow without ever moving the cells to a larger block,
    // which would hold both for a while.
    std::deque<QString> m_cells;
    int m_width = 0;
    qsizetype m_rowCount = 0;
    int m_col = 0;
};
