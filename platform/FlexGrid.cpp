#include "FlexGrid.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
const QCollator& SortCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}
} // namespace

int FlexGrid::Compare(const QString& a, const QString& b) {
    const int r = SortCollator().compare(a, b);
    if (r != 0)
        return r;
    // Texts the collation holds equal (which a case-sensitive order should
    // not) still get a fixed order.
    return a.compare(b);
}

void FlexGrid::Clear() {
    // Every block goes with the rows: kept, they would stay resident while
    // the next rows are gathered. A small grid, cleared once per row of a
    // list it helps to sort, keeps its one block and its index of blocks
    // (a new deque allocates both).
    constexpr size_t kSmallGrid = 4096;
    if (m_cells.size() <= kSmallGrid)
        m_cells.clear();
    else
        m_cells = std::deque<QString>();
    m_width = 0;
    m_rowCount = 0;
}

void FlexGrid::AddItem(const QStringList& cells) {
    if (cells.size() > m_width) {
        // A wider row: every row so far is laid out anew to its width.
        const int width = int(cells.size());
        std::deque<QString> wider(static_cast<size_t>(m_rowCount * width));
        for (qsizetype r = 0; r < m_rowCount; ++r)
            for (int c = 0; c < m_width; ++c)
                wider[r * width + c] = std::move(Cell(r, c));
        m_cells = std::move(wider);
        m_width = width;
    }
    m_cells.insert(m_cells.end(), cells.cbegin(), cells.cend());
    m_cells.resize(static_cast<size_t>((m_rowCount + 1) * m_width));
    ++m_rowCount;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_width)
        return QString();
    return Cell(row, col);
}

void FlexGrid::Sort(SortOrder order) {
    const int col = m_col;
    if (col < 0 || col >= m_width)
        return; // every key is the empty text: the rows keep their order
    // The new order of the rows, then the rows moved into it along its cycles.
    std::vector<qsizetype> from(static_cast<size_t>(m_rowCount));
    std::iota(from.begin(), from.end(), qsizetype(0));
    std::stable_sort(from.begin(), from.end(), [&](qsizetype a, qsizetype b) {
        const int r = Compare(Cell(a, col), Cell(b, col));
        return order == SortDescending ? r > 0 : r < 0;
    });
    std::vector<QString> held(static_cast<size_t>(m_width));
    for (qsizetype i = 0; i < m_rowCount; ++i) {
        if (from[size_t(i)] == i)
            continue;
        for (int c = 0; c < m_width; ++c)
            held[size_t(c)] = std::move(Cell(i, c));
        qsizetype j = i;
        while (from[size_t(j)] != i) {
            const qsizetype k = from[size_t(j)];
            for (int c = 0; c < m_width; ++c)
                Cell(j, c) = std::move(Cell(k, c));
            from[size_t(j)] = j;
            j = k;
        }
        for (int c = 0; c < m_width; ++c)
            Cell(j, c) = std::move(held[size_t(c)]);
        from[size_t(j)] = j;
    }
}
