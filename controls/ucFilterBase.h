#pragma once

#include "TwipsWidget.h"

#include <QList>
#include <QString>
#include <QWidget>

class AutoSizeLabel;
class ClickableLabel;
class ClickablePicture;
class DropDownList;

// The collapsible filter panel that both browsing roads use: a header row with
// the plus or minus picture and the caption, and below it, while open, one row
// per value list (caption label and drop-down list) and the search row with its
// live and grey pair. ucFilter and ucFilterCarType differ only in their rows,
// their sizes and the arguments of their search event.
class ucFilterBase : public TwipsWidget {
    Q_OBJECT
public:
    void SetOpen();
    bool GetOpen() const;
    void ClearAll();
    void EnableSearch();
    void SetFilter(const QString& nval);
    void SetSearch(const QString& nval);

signals:
    void OnFilterOpen();
    void OnFilterClose();

protected:
    struct RowDesign {
        const char* labelName;
        const char* designText;
        const char* listName;
    };

    // designWidth and designHeight: the control's size in twips; panelWidth and
    // panelHeight: the size of the body below the 480-twip header row.
    ucFilterBase(const QList<RowDesign>& rows, int designWidth, int designHeight, int panelWidth,
                 int panelHeight, QWidget* parent);

    void ClearRow(int row);
    void AddRow(int row, const QString& Title, qint32 Data);
    void SetRowCaption(int row, const QString& nval);
    // The ID of the entry chosen in the row's list: 0 on the placeholder
    // (position 0) or when nothing is selected.
    qint32 RowSelectedID(int row) const;

    // Reads the lists and raises the control's own OnFilterSearchClick.
    virtual void RaiseSearchClick() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void ResizeLayout() override { UpdateMask(); }
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        AutoSizeLabel* label = nullptr;
        DropDownList* list = nullptr;
    };

    void Open();
    void Close();
    void FilterCaptionClick();
    void SearchClick();
    void UpdateMask();

    bool bOpen = false;
    bool bSearchEnabled = false;

    int m_lineRight = 0;     // twips; where the dotted lines end (the design width)
    int m_searchLineTop = 0; // twips in the body

    ClickablePicture* pctPlus = nullptr;
    ClickablePicture* pctMinus = nullptr;
    ClickableLabel* lblFilter = nullptr;
    QWidget* Frame1 = nullptr;
    QList<Row> m_rows;
    ClickablePicture* pctSearch = nullptr;
    ClickableLabel* lblSearch = nullptr;
    ClickablePicture* pctSearchDisabled = nullptr;
    AutoSizeLabel* lblSearchDisabled = nullptr;
};
