/*
 * Gives ucFilterBase four rows (car type, steering, colour and size) with each row's widget names
 * and caption. It also passes the design size of 9705 by 2430 twips and the body size of 9375 by
 * 3375 twips. Every public call forwards to the base's row-index helpers.
 */
#include "ucFilter.h"

namespace {
// These numbers must follow the order of the row list given to ucFilterBase. Reordering one
// without the other mixes up the rows.
enum Row { CarTypeRow, SteeringRow, ColorRow, SizeRow };
} // namespace

ucFilter::ucFilter(QWidget* parent)
    : ucFilterBase({{"lblCarType", "Car Type:", "ddlCarType"},
                    {"lblSteering", "Steering:", "ddlSteering"},
                    {"lblColor", "Color:", "ddlColor"},
                    {"lblSize", "Size:", "ddlSize"}},
                   9705, 2430, 9375, 3375, parent) {}

void ucFilter::ClearCarTypes() {
    ClearRow(CarTypeRow);
}
void ucFilter::ClearSteerings() {
    ClearRow(SteeringRow);
}
void ucFilter::ClearColors() {
    ClearRow(ColorRow);
}
void ucFilter::ClearSizes() {
    ClearRow(SizeRow);
}

void ucFilter::AddCarType(const QString& Title, qint32 Data) {
    AddRow(CarTypeRow, Title, Data);
}
void ucFilter::AddSteering(const QString& Title, qint32 Data) {
    AddRow(SteeringRow, Title, Data);
}
void ucFilter::AddColor(const QString& Title, qint32 Data) {
    AddRow(ColorRow, Title, Data);
}
void ucFilter::AddSize(const QString& Title, qint32 Data) {
    AddRow(SizeRow, Title, Data);
}

qint32 ucFilter::GetSelectedCarType() const {
    return RowSelectedID(CarTypeRow);
}

void ucFilter::SetCarType(const QString& nval) {
    SetRowCaption(CarTypeRow, nval);
}
void ucFilter::SetSteering(const QString& nval) {
    SetRowCaption(SteeringRow, nval);
}
void ucFilter::SetColor(const QString& nval) {
    SetRowCaption(ColorRow, nval);
}
void ucFilter::SetSize(const QString& nval) {
    SetRowCaption(SizeRow, nval);
}

// Each ID is 0 while its list stands on entry 0 or has no selection. ucFilterBase calls this only
// while the search is enabled.
void ucFilter::RaiseSearchClick() {
    const qint32 CarTypeID = RowSelectedID(CarTypeRow);
    const qint32 SteeringID = RowSelectedID(SteeringRow);
    const qint32 ColorID = RowSelectedID(ColorRow);
    const qint32 SizeID = RowSelectedID(SizeRow);
    emit OnFilterSearchClick(CarTypeID, SteeringID, ColorID, SizeID);
}
