#pragma once

#include "CatalogueList.h"
#include "ucSelectBase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class FlexGrid;
class cCarType;
class cProduct;
class cSteering;

// How the main window fills the lists of the selection, filter and search
// controls: every list emptied and refilled starts with its placeholder
// (ID 0), then holds the catalogue's entries, in the query's order (plain
// fill) or by text (sorted fill through the window's one sort buffer, which
// every use empties first). Each entry is a text and an ID, handed to the
// control's Add... operation.
namespace MainWindowLists {

struct Entry {
    QString Title;
    qint32 Data = 0;
};
using Entries = QList<Entry>;
// A control's Add... operation.
using AddEntry = std::function<void(const QString& Title, qint32 Data)>;

// "-" runs around "//": 68 characters for the selection and advanced-search
// lists, 64 for the steering, colour and size lists of the filters, 63 for
// the car-type list of the product-section road's filter.
const QString& SelectPlaceholder();
const QString& FacetPlaceholder();
const QString& CarTypeFacetPlaceholder();

// A list the catalogue could not deliver counts as an empty list.
template <class T> CatalogueList<T> OrEmpty(const ListResult<T>& list) {
    return list ? *list : CatalogueList<T>();
}

// One entry per object, its Description and ID, in list order.
template <class T> Entries DescriptionEntries(const CatalogueList<T>& list) {
    Entries out;
    for (const auto& object : list)
        out.append({object->Description, object->ID});
    return out;
}

// The entries in the order given.
void PlainFill(const Entries& entries, const AddEntry& add);
// The entries ascending by text (case-sensitive), each keeping its ID;
// entries with equal texts all appear.
void SortedFill(FlexGrid& sortGrid, const Entries& entries, const AddEntry& add);

// A list emptied by its control, refilled: the placeholder with ID 0 (never
// sorted), then the entries, as given or sorted.
enum class Order { AsGiven, Sorted };
void FillList(FlexGrid& sortGrid, const QString& placeholder, const Entries& entries, Order order,
              const AddEntry& add);

// A choice at levels 1 to 3 of either selection control: the catalogue's
// list of the level below stored in the control (one it cannot deliver as
// an empty list), that level's list emptied and refilled, sorted.
template <class T>
void RefillLevel(FlexGrid& sortGrid, ucSelectBase* select, const ListResult<T>& result,
                 void (ucSelectBase::*store)(const ListResult<T>&), void (ucSelectBase::*clear)(),
                 void (ucSelectBase::*add)(const QString&, qint32)) {
    const CatalogueList<T> list = OrEmpty(result);
    (select->*store)(list);
    (select->*clear)();
    FillList(sortGrid, SelectPlaceholder(), DescriptionEntries(list), Order::Sorted,
             std::bind_front(add, select));
}

// "U4", the part number, two blanks, the description; its ID is the number.
QString PartNumberEntryText(const cProduct& product);
Entries PartNumberEntries(const CatalogueList<cProduct>& products);

// The long description, " (", the short description with the notes of its
// model updates (from or until the first, until the second), ")".
QString CarTypeLabel(const cCarType& carType, const QString& strAB, const QString& strBIS);
Entries CarTypeEntries(const CatalogueList<cCarType>& carTypes, const QString& strAB, const QString& strBIS);

// The texts in the order given, separated by ", ".
QString JoinedText(const QStringList& texts);
// The texts ascending (case-sensitive), joined.
QString SortedJoinedText(FlexGrid& sortGrid, const QStringList& texts);
// The car types' labels ascending, joined.
QString JoinedCarTypeLabels(FlexGrid& sortGrid, const CatalogueList<cCarType>& carTypes, const QString& strAB,
                            const QString& strBIS);

// "L" (ID 1) where a side is 1 or 3, then "R" (ID 2) where a side is 2 or 3.
void SteeringEntries(FlexGrid& sortGrid, const CatalogueList<cSteering>& steerings, const AddEntry& add);

} // namespace MainWindowLists
