#pragma once

#include "FlexGrid.h"
#include "TwipsWidget.h"

#include <QFont>
#include <QString>

#include <array>

class PlacedFrame;
class PlacedLabel;
class PlacedLink;
class WordWrapLabel;

// The part-number list: any number of rows in a hidden row store, shown ten
// at a time as a page of a number link and the description, car-type,
// colour, size and steering cells. Column widths are worked out afresh for
// every page from its texts and the header captions; long cells wrap and
// push the rows below them down, and the list reports its new height
// (NewSize). A click on a header sorts every row by that column and shows
// page 1. In description mode the list shows plain names, ten to a page.
//
// The list fetches nothing: its host fills it row by row, chooses the mode
// and asks for pages.
class ucShowMatrix : public TwipsWidget {
    Q_OBJECT
public:
    static constexpr int kPageRows = 10;
    static constexpr int kMinHeight = 4720;

    explicit ucShowMatrix(QWidget* parent = nullptr);

    bool CarTypeMode() const { return m_CarTypeMode; }
    void LetCarTypeMode(bool nval);
    void ResetCarTypeLabels(bool nval);
    bool DescriptionMode() const { return m_DescriptionMode; }
    void LetDescriptionMode(bool nval);
    void ResetDescriptionLabels(bool nval);

    void ClearFlexGrid();
    void AddItemFlexGrid(const QString& U4Number, const QString& U4Desc, const QString& U4CarTypes,
                         const QString& U4Color, const QString& U4Size, const QString& U4Steering);
    int RowCount() const { return MSFlexGrid1.Rows(); }

    // The widest cell text, and the widest single word, of column col over
    // store rows nBegin..nEnd, as the cells draw them; 0 for an empty range.
    int GetMaxWidth(int col, int nBegin, int nEnd) const;
    int GetPartWidth(int col, int nBegin, int nEnd) const;

    // Shows the page (from 1). A page outside 1 to the last page is taken
    // as the nearest of them, and DoFill reports the page shown.
    void FillLabelsFromFlexGrid(int page);
    void SetDescriptionCarTypeColorSize(int Index, const QString& strDesc, const QString& strCarType,
                                        const QString& strColor, const QString& strSize);
    void SetHeight(int nval);

    void SetU4Number(const QString& nval);
    void SetDescription(const QString& nval);
    void SetCarType(const QString& nval);
    void SetSteering(const QString& nval);
    void SetColor(const QString& nval);
    void SetSize(const QString& nval);
    void SetNothingFoundStr(const QString& nval);

    // The height last given to SetHeight.
    int LastHeight = 0;

signals:
    void U4Selected(const QString& U4Number);
    void NewSize(int MenuTop);
    void DoFill(int lb, int le, int lc, int page);

protected:
    void ResizeLayout() override;
    void showEvent(QShowEvent* event) override;

private:
    enum Column { ColNumber, ColDescription, ColCarTypes, ColColor, ColSize, ColSteering, ColumnCount };

    void BuildRows();
    void SortByColumn(int k);
    void ShowNothingFound(bool visible);
    void WorkOutColumnWidths(int first, int last);
    int ColumnWidth(int col, const PlacedLink* header, int floor, int first, int last) const;
    void DivideTheRoom(int first, int last);
    void DescriptionFill(int first, int last);
    void PlaceSteeringColumn();
    void PlaceSizeColumn();
    void PlaceColorColumn();
    void PlaceCarTypeColumn();
    void SetRowTop(int index, int top);
    void SetRowVisible(int index, bool visible);
    int MeasureCell(const QString& text) const;

    FlexGrid MSFlexGrid1;
    bool m_RowsBuilt = false;
    bool m_CarTypeMode = false;
    bool m_DescriptionMode = false;
    // A set flag: the next click on that header sorts ascending.
    std::array<bool, ColumnCount> m_SortAscending{};
    // Column widths of the page shown: number, description, car types,
    // colour, size, steering.
    int N = 0, D = 0, T = 0, C = 0, Z = 0, S = 0;
    int m_LastRowExtraLines = 0;
    QString m_NothingFoundStr;

    QFont m_Font;
    QFont m_BoldFont;

    PlacedFrame* frameX;
    PlacedLink* ucLinkLabelU4;
    PlacedLink* ucLinkLabelDescription;
    PlacedLink* ucLinkLabelCarType;
    PlacedLink* ucLinkLabelColor;
    PlacedLink* ucLinkLabelSize;
    PlacedLink* ucLinkLabelSteering;
    std::array<PlacedLink*, kPageRows> ucLinkLabelU4Number{};
    std::array<WordWrapLabel*, kPageRows> lblDesc{};
    std::array<WordWrapLabel*, kPageRows> lblCarType{};
    std::array<WordWrapLabel*, kPageRows> lblColor{};
    std::array<WordWrapLabel*, kPageRows> lblSize{};
    std::array<PlacedLabel*, kPageRows> lblSteering{};
    PlacedLabel* lblNothingFound;
};
