// The list-filling conventions of the main window, shared by both browsing
// roads, the detail fill and the searches.

#include "frmMain_Lists.h"

#include "FlexGrid.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cSteering.h"
#include "ucMainShowPanel.h"

namespace MainWindowLists {

namespace {

// The before dashes, "//", then the after dashes, for a length of before + after + 2. For example,
// 30 and 31 give 63 characters.
QString Placeholder(int before, int after) {
    return QString(before, QLatin1Char('-')) + QStringLiteral("//") + QString(after, QLatin1Char('-'));
}

// Sorts the buffer's rows by their first cell and hands the first count rows
// on, each as its text and the number in its second cell.
void ReadBackSorted(FlexGrid& sortGrid, int count, const AddEntry& add) {
    // The buffer is sorted on column 0 as text. The ID travels in column 1 as text and toInt turns
    // it back, giving 0 for a cell that is not a number. The callers clear the buffer first, so
    // only their own rows are read back.
    sortGrid.SetCol(0);
    sortGrid.Sort(FlexGrid::SortAscending);
    for (int i = 0; i < count; ++i)
        add(sortGrid.TextMatrix(i, 0), sortGrid.TextMatrix(i, 1).toInt());
}

} // namespace

const QString& SelectPlaceholder() {
    // Built once on first use; every later call returns a reference to the same string.
    static const QString text = Placeholder(32, 34);
    return text;
}

const QString& FacetPlaceholder() {
    static const QString text = Placeholder(30, 32);
    return text;
}

const QString& CarTypeFacetPlaceholder() {
    static const QString text = Placeholder(30, 31);
    return text;
}

void PlainFill(const Entries& entries, const AddEntry& add) {
    // Duplicates and empty titles pass through as they are, in list order.
    for (const Entry& entry : entries)
        add(entry.Title, entry.Data);
}

void SortedFill(FlexGrid& sortGrid, const Entries& entries, const AddEntry& add) {
    // Cleared first so that rows from an earlier use of the shared buffer are not read back.
    // Example: {"B",7},{"A",3} gives add("A",3), then add("B",7).
    sortGrid.Clear();
    for (const Entry& entry : entries)
        sortGrid.AddItem({entry.Title, QString::number(entry.Data)});
    ReadBackSorted(sortGrid, int(entries.size()), add);
}

void FillList(FlexGrid& sortGrid, const QString& placeholder, const Entries& entries, Order order,
              const AddEntry& add) {
    // The placeholder goes to add before any entry, so sorting never moves it.
    add(placeholder, 0);
    if (order == Order::Sorted)
        SortedFill(sortGrid, entries, add);
    else
        PlainFill(entries, add);
}

QString PartNumberEntryText(const cProduct& product) {
    // ID 1234 with the description "Mat" gives "U41234  Mat".
    return QStringLiteral("U4") + QString::number(product.ID) + QStringLiteral("  ") + product.Description;
}

Entries PartNumberEntries(const CatalogueList<cProduct>& products) {
    Entries out;
    for (const auto& product : products)
        out.append({PartNumberEntryText(*product), product->ID});
    return out;
}

QString CarTypeLabel(const cCarType& carType, const QString& strAB, const QString& strBIS) {
    // The note is the car-type text of the part-number rows.
    return carType.DescriptionLong + QStringLiteral(" (") +
           ucMainShowPanel::CarTypeText(carType, strAB, strBIS) + QLatin1Char(')');
}

Entries CarTypeEntries(const CatalogueList<cCarType>& carTypes, const QString& strAB, const QString& strBIS) {
    Entries out;
    for (const auto& carType : carTypes)
        out.append({CarTypeLabel(*carType, strAB, strBIS), carType->ID});
    return out;
}

// Each text followed by ", ", the last separator dropped. A single empty
// text gives the empty text, not a lone separator.
QString JoinedText(const QStringList& texts) {
    return texts.join(QStringLiteral(", "));
}

QString SortedJoinedText(FlexGrid& sortGrid, const QStringList& texts) {
    sortGrid.Clear();
    for (const QString& text : texts)
        sortGrid.AddItem({text});
    sortGrid.SetCol(0);
    sortGrid.Sort(FlexGrid::SortAscending);
    QStringList sorted;
    // Reads back exactly as many rows as were added, from the top of the sorted buffer.
    for (int i = 0; i < texts.size(); ++i)
        sorted << sortGrid.TextMatrix(i, 0);
    return JoinedText(sorted);
}

QString JoinedCarTypeLabels(FlexGrid& sortGrid, const CatalogueList<cCarType>& carTypes, const QString& strAB,
                            const QString& strBIS) {
    QStringList labels;
    for (const auto& carType : carTypes)
        labels << CarTypeLabel(*carType, strAB, strBIS);
    return SortedJoinedText(sortGrid, labels);
}

void SteeringEntries(FlexGrid& sortGrid, const CatalogueList<cSteering>& steerings, const AddEntry& add) {
    bool left = false;
    bool right = false;
    for (const auto& steering : steerings) {
        // An ID of 3 sets both sides, and any ID other than 1, 2 or 3 sets neither. Steerings
        // {1,2} and {3} both give L then R; an empty list gives no entry.
        left = left || steering->ID == 1 || steering->ID == 3;
        right = right || steering->ID == 2 || steering->ID == 3;
    }
    sortGrid.Clear();
    if (left)
        sortGrid.AddItem({QStringLiteral("L"), QStringLiteral("1")});
    if (right)
        sortGrid.AddItem({QStringLiteral("R"), QStringLiteral("2")});
    // "L" sorts before "R", so L always comes first when both are present.
    ReadBackSorted(sortGrid, sortGrid.Rows(), add);
}

} // namespace MainWindowLists
