/*
 * Binds the three value rows of the car-type filter (steering, colour and size) to the row
 * machinery of ucFilterBase by fixed row index. The public Clear, Add and Set calls each forward
 * to the same base call for their row. A search click comes back through RaiseSearchClick, which
 * reads the three chosen IDs and emits them in one OnFilterSearchClick.
 */
#include "ucFilterCarType.h"

namespace {
// Row indexes in the order the rows are passed to the base constructor below; reordering one
// without the other makes each call reach the wrong list.
enum Row { SteeringRow, ColorRow, SizeRow };
} // namespace

ucFilterCarType::ucFilterCarType(QWidget* parent)
    : ucFilterBase({{"lblSteering", "Steering:", "ddlSteering"},
                    {"lblColor", "Color:", "ddlColor"},
                    {"lblSize", "Size:", "ddlSize"}},
                   10200, 2085, 9375, 1695, parent) {}

void ucFilterCarType::ClearSteerings() {
    ClearRow(SteeringRow);
}
void ucFilterCarType::ClearColors() {
    ClearRow(ColorRow);
}
void ucFilterCarType::ClearSizes() {
    ClearRow(SizeRow);
}

void ucFilterCarType::AddSteering(const QString& Title, qint32 Data) {
    AddRow(SteeringRow, Title, Data);
}
void ucFilterCarType::AddColor(const QString& Title, qint32 Data) {
    AddRow(ColorRow, Title, Data);
}
void ucFilterCarType::AddSize(const QString& Title, qint32 Data) {
    AddRow(SizeRow, Title, Data);
}

void ucFilterCarType::SetSteering(const QString& nval) {
    SetRowCaption(SteeringRow, nval);
}
void ucFilterCarType::SetColor(const QString& nval) {
    SetRowCaption(ColorRow, nval);
}
void ucFilterCarType::SetSize(const QString& nval) {
    SetRowCaption(SizeRow, nval);
}

// Each ID is 0 when its list sits on the placeholder or has no selection, so a row left untouched
// reaches the handler as 0.
void ucFilterCarType::RaiseSearchClick() {
    const qint32 SteeringID = RowSelectedID(SteeringRow);
    const qint32 ColorID = RowSelectedID(ColorRow);
    const qint32 SizeID = RowSelectedID(SizeRow);
    emit OnFilterSearchClick(SteeringID, ColorID, SizeID);
}
