/*
 * Declares the four-row filter of the product-section road and the single signal its search emits.
 */
#pragma once

#include "ucFilterBase.h"

// The filter of the product-section road: car type, steering, colour and size.
class ucFilter : public ucFilterBase {
    Q_OBJECT
public:
    explicit ucFilter(QWidget* parent = nullptr);

    void ClearCarTypes();
    void ClearSteerings();
    void ClearColors();
    void ClearSizes();
    void AddCarType(const QString& Title, qint32 Data);
    void AddSteering(const QString& Title, qint32 Data);
    void AddColor(const QString& Title, qint32 Data);
    void AddSize(const QString& Title, qint32 Data);
    qint32 GetSelectedCarType() const;
    void SetCarType(const QString& nval);
    void SetSteering(const QString& nval);
    void SetColor(const QString& nval);
    void SetSize(const QString& nval);

signals:
    // The IDs come in row order, with 0 for a row on its first entry.
    void OnFilterSearchClick(qint32 CarTypeID, qint32 SteeringID, qint32 ColorID, qint32 SizeID);

protected:
    void RaiseSearchClick() override;
};
