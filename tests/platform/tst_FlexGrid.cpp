/*
 * Checks FlexGrid's row store: AddItem adds a row of cells whole, SetCol picks the column Sort
 * orders by, and TextMatrix reads cells back. A read outside the rows or outside a row's cells
 * gives an empty string. The data-driven test pins the ordering of FlexGrid::Compare on small
 * examples. The stable-sort test builds its expected order with std::stable_sort over the same
 * Compare, so it checks that Sort moves whole rows and keeps rows with equal keys in the order
 * they were added. Clearing and refilling must leave only the new rows.
 */
#include "FlexGrid.h"

#include <QtTest>

class tst_FlexGrid : public QObject {
    Q_OBJECT
private slots:
    void sortsWholeRows_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("sorted");

        // The order travels through the data table as an int and is cast back to SortOrder in the
        // test.
        const int up = FlexGrid::SortAscending;
        const int down = FlexGrid::SortDescending;
        QTest::newRow("umlaut stands beside its letter")
            << QStringList{"Birne", "Äpfel", "Apfel", "Zitrone"} << up
            << QStringList{"Apfel", "Äpfel", "Birne", "Zitrone"};
        // Compared as text, "U441" is before "U449" at the fourth character, and "U41" is before
        // both at the third.
        QTest::newRow("numbers as text: U4410 before U449")
            << QStringList{"U449", "U4410", "U41"} << up << QStringList{"U41", "U4410", "U449"};
        // Lower case goes before upper case when the letters are equal.
        QTest::newRow("case decides between equal letters in a fixed order")
            << QStringList{"Polo", "polo", "Golf", "golf"} << up
            << QStringList{"golf", "Golf", "polo", "Polo"};
        QTest::newRow("descending") << QStringList{"b", "c", "a"} << down << QStringList{"c", "b", "a"};
        QTest::newRow("empty keys first") << QStringList{"x", "", "a"} << up << QStringList{"", "a", "x"};
    }

    void sortsWholeRows() {
        QFETCH(QStringList, keys);
        QFETCH(int, order);
        QFETCH(QStringList, sorted);
        FlexGrid grid;
        for (int i = 0; i < keys.size(); ++i)
            grid.AddItem({QString::number(i), keys.at(i)});
        grid.SetCol(1);
        grid.Sort(FlexGrid::SortOrder(order));
        QStringList got;
        for (int r = 0; r < grid.Rows(); ++r) {
            got << grid.TextMatrix(r, 1);
            // The row moved whole: its first cell still names its key.
            QCOMPARE(keys.at(grid.TextMatrix(r, 0).toInt()), grid.TextMatrix(r, 1));
        }
        QCOMPARE(got, sorted);
    }

    // Many equal keys and rows of different widths, sorted by each column
    // both ways: the rows end in the order a stable sort of whole rows gives.
    void sortsLikeAStableSortOfRows() {
        QList<QStringList> rows;
        const QStringList keys{"Golf", "golf", "Äpfel", "Apfel", "", "U449", "U4410"};
        for (int i = 0; i < 300; ++i) {
            QStringList row{QString::number(i), keys.at(i * 7 % keys.size()), keys.at(i % 3)};
            // For example, i = 55 first gets a fourth cell and is then cut to just its index.
            if (i % 5 == 0)
                row << keys.at(i % keys.size()); // a few rows have a fourth cell
            if (i % 11 == 0)
                row = {QString::number(i)}; // and some only the first
            rows << row;
        }
        // Column 4 lies past every row's cells, so every key there is empty and the rows must keep
        // their order.
        for (int col = 0; col < 5; ++col) {
            for (const auto order : {FlexGrid::SortAscending, FlexGrid::SortDescending}) {
                FlexGrid grid;
                for (const QStringList& row : std::as_const(rows))
                    grid.AddItem(row);
                grid.SetCol(col);
                grid.Sort(order);
                QList<QStringList> expected = rows;
                std::stable_sort(expected.begin(), expected.end(),
                                 [&](const QStringList& a, const QStringList& b) {
                                     // QStringList::value gives an empty string for a missing
                                     // cell, the same as TextMatrix does.
                                     const int r = FlexGrid::Compare(a.value(col), b.value(col));
                                     // Descending tests r > 0 rather than reversing the ascending
                                     // result, so equal keys still keep their insertion order.
                                     return order == FlexGrid::SortDescending ? r > 0 : r < 0;
                                 });
                QCOMPARE(grid.Rows(), int(expected.size()));
                for (int r = 0; r < grid.Rows(); ++r)
                    for (int c = 0; c < 5; ++c)
                        QCOMPARE(grid.TextMatrix(r, c), expected.at(r).value(c));
            }
        }
    }

    void cellsAndBounds() {
        FlexGrid grid;
        grid.AddItem({"Golf\tJetta", "17"}); // a tab inside a text stays in its cell
        grid.AddItem({"Polo"});
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(0, 0), QString("Golf\tJetta"));
        QCOMPARE(grid.TextMatrix(0, 1), QString("17"));
        QCOMPARE(grid.TextMatrix(1, 1), QString());
        // Rows past the end and negative rows or columns read as empty, not as errors.
        QCOMPARE(grid.TextMatrix(2, 0), QString());
        QCOMPARE(grid.TextMatrix(-1, 0), QString());
        QCOMPARE(grid.TextMatrix(0, -1), QString());
        grid.SetCol(5); // sorting by a column no row has keeps the rows
        grid.Sort(FlexGrid::SortAscending);
        QCOMPARE(grid.TextMatrix(0, 1), QString("17"));
        grid.Clear();
        QCOMPARE(grid.Rows(), 0);
        // Sorting an empty grid leaves nothing to read.
        grid.Sort(FlexGrid::SortDescending);
        QCOMPARE(grid.TextMatrix(0, 0), QString());
        // Refilled after a clear, small or large, the grid holds only the new rows.
        for (int rows : {1, 3000}) {
            for (int r = 0; r < rows; ++r)
                grid.AddItem({QString::number(r), "wide"});
            grid.Clear();
            grid.AddItem({"Up"});
            QCOMPARE(grid.Rows(), 1);
            QCOMPARE(grid.TextMatrix(0, 0), QString("Up"));
            // The second cell that the earlier rows held must not show through in the new row.
            QCOMPARE(grid.TextMatrix(0, 1), QString());
            grid.Clear();
        }
    }
};

QTEST_MAIN(tst_FlexGrid)
#include "tst_FlexGrid.moc"
