/*
 * Declares the car-type selection. It has level-1 helpers for filling, reading and captioning car
 * types, and one Select and one ShowClick signal for each of the five levels.
 */
#pragma once

#include "ucSelectBase.h"

// The cascading selection of the car-type road: car type > product group >
// part family > range group > part number.
class ucCarTypeSelect : public ucSelectBase {
    Q_OBJECT
public:
    explicit ucCarTypeSelect(QWidget* parent = nullptr);

    void ClearCarTypes();
    void AddCarTypeItem(const QString& Title, qint32 Data);
    qint32 GetSelectedCarTypeID() const;
    void SetCarType(const QString& nval);

signals:
    // Every ShowClick signal carries the clicked level's ID first, then the names from the car
    // type down to that level.
    void OnCarTypeShowClick(qint32 CarTypeID, const QString& CarTypeName);
    void OnCarTypeSelect(qint32 CarTypeID);
    void OnProductGroupShowClick(qint32 ProductGroupID, const QString& CarTypeName,
                                 const QString& ProductGroupName);
    // Select signals for levels 2 to 4 carry every ID from the car type down, so a receiver needs
    // no earlier state.
    void OnProductGroupSelect(qint32 CarTypeID, qint32 ProductGroupID);
    void OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CarTypeName,
                               const QString& ProductGroupName, const QString& PartFamilyName);
    void OnPartFamilySelect(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID);
    void OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CarTypeName,
                               const QString& ProductGroupName, const QString& PartFamilyName,
                               const QString& RangeGroupName);
    void OnRangeGroupSelect(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID,
                            qint32 RangeGroupID);
    // Selecting a part number carries only that number's ID, not the IDs of the levels above it.
    void OnProductSelect(qint32 ProductID);
    void OnProductShowClick(qint32 ProductID, const QString& CarTypeName, const QString& ProductGroupName,
                            const QString& PartFamilyName, const QString& RangeGroupName,
                            const QString& ProductName);

protected:
    void RaiseSelect(int level) override;
    void RaiseShowClick(int level) override;
};
