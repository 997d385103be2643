#pragma once

#include "ucFilterBase.h"

// The filter of the car-type road: the car type is already chosen in the
// selection control, so it offers steering, colour and size only.
class ucFilterCarType : public ucFilterBase {
    Q_OBJECT
public:
    explicit ucFilterCarType(QWidget* parent = nullptr);

    void ClearSteerings();
    void ClearColors();
    void ClearSizes();
    void AddSteering(const QString& Title, qint32 Data);
    void AddColor(const QString& Title, qint32 Data);
    void AddSize(const QString& Title, qint32 Data);
    void SetSteering(const QString& nval);
    void SetColor(const QString& nval);
    void SetSize(const QString& nval);

signals:
    void OnFilterSearchClick(qint32 SteeringID, qint32 ColorID, qint32 SizeID);

protected:
    void RaiseSearchClick() override;
};
