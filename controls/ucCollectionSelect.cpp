/*
 * Adapts ucSelectBase to the product-section road and maps level numbers 1 to 5 onto its signals.
 * Unlike the car-type road, each Select signal here carries only the chosen level's ID.
 */
#include "ucCollectionSelect.h"

ucCollectionSelect::ucCollectionSelect(QWidget* parent)
    : ucSelectBase("ddlOwner", "cmdOwnerShow", "lblCollection", "Product section:", parent) {}

void ucCollectionSelect::ClearCollections() {
    ClearLevel(1);
}
void ucCollectionSelect::AddCollectionItem(const QString& Title, qint32 Data) {
    AddLevelItem(1, Title, Data);
}
void ucCollectionSelect::SetProductSection(const QString& nval) {
    SetLevelCaption(1, nval);
}

void ucCollectionSelect::RaiseSelect(int level) {
    // The ID is read once for whichever level fired. Level numbers outside 1 to 5 emit nothing.
    const qint32 id = LevelID(level);
    switch (level) {
    case 1:
        emit OnOwnerSelect(id);
        break;
    case 2:
        emit OnProductGroupSelect(id);
        break;
    case 3:
        emit OnPartFamilySelect(id);
        break;
    case 4:
        emit OnRangeGroupSelect(id);
        break;
    case 5:
        emit OnProductSelect(id);
        break;
    }
}

void ucCollectionSelect::RaiseShowClick(int level) {
    const qint32 id = LevelID(level);
    switch (level) {
    case 1:
        // Level 1 sends the name before the ID, the reverse of the order used at every other
        // level.
        emit OnOwnerShowClick(LevelText(1), id);
        break;
    case 2:
        emit OnProductGroupShowClick(id, LevelText(1), LevelText(2));
        break;
    case 3:
        emit OnPartFamilyShowClick(id, LevelText(1), LevelText(2), LevelText(3));
        break;
    case 4:
        emit OnRangeGroupShowClick(id, LevelText(1), LevelText(2), LevelText(3), LevelText(4));
        break;
    case 5:
        emit OnProductShowClick(id, LevelText(1), LevelText(2), LevelText(3), LevelText(4), LevelText(5));
        break;
    }
}
