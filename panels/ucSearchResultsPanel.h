#pragma once

#include "TwipsWidget.h"

#include <QString>

class PlacedFrame;
class TabControl;
class ucMenuUnterFull;
class ucShowMatrix;
struct PanelContext;

// The part numbers a search or a filter found: one tab holding the
// part-number list with the full bottom menu under it. The main window fills
// it through the pass-through members; the panel pages the list itself,
// keeps the menu under the list as the list's height changes and reports the
// user's actions.
class ucSearchResultsPanel : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucSearchResultsPanel(PanelContext* context, QWidget* parent = nullptr);

    void AddItemFlexGrid(const QString& U4Number, const QString& U4Desc, const QString& U4CarType,
                         const QString& U4Color, const QString& U4Size, const QString& U4Steering);
    void ClearFlexGrid();
    void FillLabelsFromFlexGrid(int nval);
    void SetCarTypeMode(bool nval);

    void SetSearchResultsStr(const QString& nval);
    void SetNothingFoundStr(const QString& nval);
    void SetU4NumberStr(const QString& nval);
    void SetCarTypeStr(const QString& nval);
    void SetSteeringStr(const QString& nval);
    void SetColorStr(const QString& nval);
    void SetSizeStr(const QString& nval);
    void SetCloseStr(const QString& nval);
    void SetNextStr(const QString& nval);
    void SetBackStr(const QString& nval);
    void SetStatusStr(const QString& nval);
    void SetDescriptionStr(const QString& nval);

    // The page last asked of the list.
    int CurrentPage() const { return m_CurrentPage; }

signals:
    void panelClose();
    void U4Selected(const QString& U4Number);
    void HeightChanged();

protected:
    void ResizeLayout() override;

private:
    void ShowMatrixNewSize(int MenuTop);
    void ShowMatrixDoFill(int lb, int le, int lc, int page);

    int m_CurrentPage = 0;

    TabControl* SSActiveTabs2;
    PlacedFrame* Frame3;
    ucShowMatrix* ucShowMatrix1;
    ucMenuUnterFull* ucMenuUnterFull1;
};
