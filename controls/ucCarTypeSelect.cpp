/*
 * Adapts ucSelectBase to the car-type road. It passes its widget names and caption to the base,
 * exposes level 1 as the car-type list, and turns level numbers 1 to 5 into this road's signals.
 */
#include "ucCarTypeSelect.h"

ucCarTypeSelect::ucCarTypeSelect(QWidget* parent)
    : ucSelectBase("ddlCarType", "cmdCarTypeShow", "lblCarType", "Car type:", parent) {}

void ucCarTypeSelect::ClearCarTypes() {
    ClearLevel(1);
}
void ucCarTypeSelect::AddCarTypeItem(const QString& Title, qint32 Data) {
    AddLevelItem(1, Title, Data);
}
qint32 ucCarTypeSelect::GetSelectedCarTypeID() const {
    return LevelID(1);
}
void ucCarTypeSelect::SetCarType(const QString& nval) {
    SetLevelCaption(1, nval);
}

// Levels 2 to 4 carry the IDs chosen from the car type down; level 5 the part
// number alone.
void ucCarTypeSelect::RaiseSelect(int level) {
    // Level numbers outside 1 to 5 emit nothing.
    switch (level) {
    case 1:
        emit OnCarTypeSelect(LevelID(1));
        break;
    case 2:
        emit OnProductGroupSelect(LevelID(1), LevelID(2));
        break;
    case 3:
        emit OnPartFamilySelect(LevelID(1), LevelID(2), LevelID(3));
        break;
    case 4:
        emit OnRangeGroupSelect(LevelID(1), LevelID(2), LevelID(3), LevelID(4));
        break;
    case 5:
        emit OnProductSelect(LevelID(5));
        break;
    }
}

void ucCarTypeSelect::RaiseShowClick(int level) {
    // The ID sent is only that of the clicked level, while the names run from level 1 down to it.
    // For example, level 3 sends the part family's ID with three names.
    const qint32 id = LevelID(level);
    switch (level) {
    case 1:
        emit OnCarTypeShowClick(id, LevelText(1));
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
