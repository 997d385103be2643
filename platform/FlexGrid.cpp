#include "FlexGrid.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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

QString FlexGrid::TextMatrix(int row, int col) const {
    if (row < 0 || row >= m_rows.size())
        return QString();
    const QStringList& cells = m_rows.at(row);
    return col >= 0 && col < cells.size() ? cells.at(col) : QString();
}

void FlexGrid::Sort(SortOrder order) {
    const int col = m_col;
    auto key = [col](const QStringList& row) {
        return col >= 0 && col < row.size() ? row.at(col) : QString();
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QStringList& a, const QStringList& b) {
        const int r = Compare(key(a), key(b));
        return order == SortDescending ? r > 0 : r < 0;
    });
}
