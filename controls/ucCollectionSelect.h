/*
 * Declares the product-section selection. It has level-1 helpers for filling and captioning, and
 * one Select and one ShowClick signal per level.
 */
#pragma once

#include "ucSelectBase.h"

// The cascading selection of the product-section road: product section >
// product group > part family > range group > part number.
class ucCollectionSelect : public ucSelectBase {
    Q_OBJECT
public:
    explicit ucCollectionSelect(QWidget* parent = nullptr);

    void ClearCollections();
    void AddCollectionItem(const QString& Title, qint32 Data);
    void SetProductSection(const QString& nval);

signals:
    // Name first, then ID: the only ShowClick signal here in that order.
    void OnOwnerShowClick(const QString& OwnerName, qint32 OwnerID);
    void OnOwnerSelect(qint32 OwnerID);
    // The names run from the product section down to the clicked level.
    void OnProductGroupShowClick(qint32 ProductGroupID, const QString& CollectionName,
                                 const QString& ProductGroupName);
    // Select signals carry only their own level's ID, never the IDs above it.
    void OnProductGroupSelect(qint32 ProductGroupID);
    void OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CollectionName,
                               const QString& ProductGroupName, const QString& PartFamilyName);
    void OnPartFamilySelect(qint32 PartFamilyID);
    void OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CollectionName,
                               const QString& ProductGroupName, const QString& PartFamilyName,
                               const QString& RangeGroupName);
    void OnRangeGroupSelect(qint32 RangeGroupID);
    void OnProductSelect(qint32 ProductID);
    void OnProductShowClick(qint32 ProductID, const QString& CollectionName, const QString& ProductGroupName,
                            const QString& PartFamilyName, const QString& RangeGroupName,
                            const QString& ProductName);

protected:
    void RaiseSelect(int level) override;
    void RaiseShowClick(int level) override;
};
