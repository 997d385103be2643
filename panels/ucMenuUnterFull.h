#pragma once

#include "TwipsWidget.h"

#include <QString>

class PlacedFrame;
class PlacedLabel;
class PlacedLine;
class PlacedLink;
class PlacedPicture;
struct PanelContext;

// The bottom bar under a part-number list: the page status at its left end
// and, from the right edge, the Close, Next and Back cells. Next and Back are
// each live (link and arrow) or grey (grey twin and grey arrow, not
// clickable); every layout pass greys both and leaves m_BackShow and
// m_NextShow as they were. The bar only reports clicks; Next and Back first
// set the main window's NextBackButtonClicked.
class ucMenuUnterFull : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucMenuUnterFull(PanelContext* context, QWidget* parent = nullptr);

    // The last values given to SetBackVisible and SetNextVisible.
    bool m_BackShow = false;
    bool m_NextShow = false;

    // Captions; one wider than 900 widens its cell (Close: width + 600,
    // Next and Back: width + 900). A cell never narrows again.
    void SetCloseButtonCaption(const QString& nval);
    void SetNextButtonCaption(const QString& nval);
    void SetBackButtonCaption(const QString& nval);
    void SetStatusCaption(const QString& nval);
    // The page text "nBegin-nEnd (nCount)", or "(0)", and Back and Next.
    void SetPageStatus(int nBegin, int nEnd, int nCount);
    void SetBackVisible(bool nval);
    void SetNextVisible(bool nval);

signals:
    void ClosePanel();
    void NextClick();
    void BackClick();

protected:
    void ResizeLayout() override;

private:
    struct PagingCell {
        PlacedFrame* button;
        PlacedLine* divider;
        PlacedLink* link;
        PlacedLabel* disabled;
        PlacedPicture* picture;
        PlacedPicture* pictureDisabled;
    };
    void SetPagingCaption(PlacedLink* link, PlacedLabel* twin, PlacedFrame* button, int& cellWidth,
                          const QString& nval);
    void PlacePagingCell(const PagingCell& cell, int left, int width);
    static void ShowLive(const PagingCell& cell, bool live);
    void NextOrBackClicked(bool next);

    PanelContext* m_Context;
    int m_CloseWidth = 1500;
    int m_NextWidth = 1800;
    int m_BackWidth = 1800;

    PlacedFrame* lblButtonClose;
    PlacedFrame* lblButtonNext;
    PlacedFrame* lblButtonBack;
    PlacedLine* Line2;
    PlacedLine* Line3;
    PlacedLine* Line4;
    PlacedLink* ucLinkLabelClose;
    PlacedLink* ucLinkLabelNext;
    PlacedLink* ucLinkLabelBack;
    PlacedLabel* LabelNextDisabled;
    PlacedLabel* LabelBackDisabled;
    PlacedPicture* pctNext;
    PlacedPicture* pctBack;
    PlacedPicture* pctNextDisabled;
    PlacedPicture* pctBackDisabled;
    PlacedLabel* LabelStatus;
    PlacedLabel* LabelPage;
    PlacedLine* Line1;
};
