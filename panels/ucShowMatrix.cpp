/*
 * Shows the rows held in the grid MSFlexGrid1 one page at a time, as links and wrapping labels on
 * frameX. FillLabelsFromFlexGrid drives each fill: it clamps the page and reports it through
 * DoFill, then measures the columns and shares out the width. Next it fills the rows so that
 * wrapped lines push later rows down, places the columns from the right edge leftwards, and sends
 * the height out through NewSize. A header click sorts by that column and shows page 1, and a
 * number click emits U4Selected. Description mode shows only the descriptions, sorted.
 */
#include "ucShowMatrix.h"

#include "Fonts.h"
#include "LineBreaks.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "VbColor.h"
#include "WordWrapLabel.h"

#include <algorithm>

namespace {
const QColor kFace(240, 240, 240);
constexpr quint32 kLinkBack = 0x00F0F0F0;
constexpr int kLineHeight = WordWrapLabel::LineHeight;
// Rows start 700 down and stand 300 apart while each holds one line, so row 3 sits at 1600 until a
// fill moves it.
constexpr int kFirstRowTop = 700;
constexpr int kRowHeight = 300;
constexpr int kHeaderTop = 240;
constexpr int kGap = 140; // between columns, and at the list's edges

// Returns the name followed by the index, so lblDesc and 3 give lblDesc3.
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index);
}
} // namespace

ucShowMatrix::ucShowMatrix(QWidget* parent)
    : TwipsWidget(parent), m_Font(Fonts::Arial(9)), m_BoldFont(Fonts::Arial(9, true)),
      frameX(new PlacedFrame(this)) {
    frameX->setObjectName(QStringLiteral("frameX"));
    frameX->SetBackColor(kFace);

    auto header = [this](const char* name, const QString& caption, int left) {
        auto* link = new PlacedLink(frameX);
        link->setObjectName(QLatin1String(name));
        link->SetFont(m_BoldFont);
        link->SetColors(kLinkBack, 0);
        link->SetCaption(caption);
        link->Move(left, kHeaderTop);
        return link;
    };
    ucLinkLabelU4 = header("ucLinkLabelU4", QStringLiteral("U4-Number"), kGap);
    ucLinkLabelDescription = header("ucLinkLabelDescription", QStringLiteral("Description"), 1900);
    ucLinkLabelCarType = header("ucLinkLabelCarType", QStringLiteral("Car type"), 4200);
    ucLinkLabelColor = header("ucLinkLabelColor", QStringLiteral("Color"), 5600);
    ucLinkLabelSize = header("ucLinkLabelSize", QStringLiteral("Size"), 6600);
    ucLinkLabelSteering = header("ucLinkLabelSteering", QStringLiteral("Steering"), 7400);
    // The car type header shows only once LetCarTypeMode turns car type mode on.
    ucLinkLabelCarType->hide();

    // Header k sorts column k, so this array must list the headers in the order of the column
    // numbers.
    const std::array<PlacedLink*, ColumnCount> headers{ucLinkLabelU4,      ucLinkLabelDescription,
                                                       ucLinkLabelCarType, ucLinkLabelColor,
                                                       ucLinkLabelSize,    ucLinkLabelSteering};
    for (int k = 0; k < ColumnCount; ++k)
        connect(headers[k], &PlacedLink::Click, this, [this, k] { SortByColumn(k); });

    lblNothingFound = new PlacedLabel(frameX);
    lblNothingFound->setObjectName(QStringLiteral("lblNothingFound"));
    lblNothingFound->SetFont(m_Font);
    lblNothingFound->SetTransparent(true);
    lblNothingFound->Move(240, 240);
    lblNothingFound->hide();

    // Sets the sort directions before any header can be clicked.
    ClearFlexGrid();
    Move(0, 0, 8260, kMinHeight);
}

// The ten rows of cells are made when the list is first shown or first
// touches them: a list that stays hidden (most of a run) never pays for them.
// They are made as the list's constructor would, and lie under the "nothing
// found" label as they would had they been made before it.
void ucShowMatrix::BuildRows() {
    if (m_RowsBuilt)
        return;
    m_RowsBuilt = true;
    // Only the description cells paint their background; the cells of the other columns are
    // transparent.
    auto cell = [this](const char* name, int index, bool opaque) {
        auto* label = new WordWrapLabel(frameX);
        label->setObjectName(Indexed(name, index));
        label->setFont(m_Font);
        label->SetBackColor(kFace);
        label->SetTransparent(!opaque);
        // One line until a fill says more: the description mode shows its
        // names at the height the cells already have.
        label->LetHeight(kLineHeight);
        label->hide();
        return label;
    };
    for (int i = 0; i < kPageRows; ++i) {
        auto* number = new PlacedLink(frameX);
        number->setObjectName(Indexed("ucLinkLabelU4Number", i));
        number->SetFont(m_Font);
        number->SetColors(kLinkBack, 0);
        // Row 0 still shows this caption at the first fill, when WorkOutColumnWidths reads its
        // width for the number column.
        number->SetCaption(QStringLiteral("U40000000"));
        number->LetLeft(kGap);
        number->hide();
        // The number is read from the link at click time, so it is the one the latest fill put
        // there.
        connect(number, &PlacedLink::Click, this, [this, number] { emit U4Selected(number->Caption()); });
        ucLinkLabelU4Number[i] = number;

        lblDesc[i] = cell("lblDesc", i, true);
        lblCarType[i] = cell("lblCarType", i, false);
        lblColor[i] = cell("lblColor", i, false);
        lblSize[i] = cell("lblSize", i, false);

        auto* steering = new PlacedLabel(frameX);
        steering->setObjectName(Indexed("lblSteering", i));
        steering->SetFont(m_Font);
        steering->SetTransparent(true);
        steering->hide();
        lblSteering[i] = steering;

        SetRowTop(i, kFirstRowTop + kRowHeight * i);
    }
    // Keeps the nothing-found label above the cells, which are made after it.
    lblNothingFound->raise();
}

void ucShowMatrix::showEvent(QShowEvent* event) {
    // The rows are built late, so they must exist before the list first draws.
    BuildRows();
    TwipsWidget::showEvent(event);
}

void ucShowMatrix::ResizeLayout() {
    frameX->Move(0, 0, Width(), Height());
}

void ucShowMatrix::LetCarTypeMode(bool nval) {
    m_CarTypeMode = nval;
    ResetCarTypeLabels(nval);
}

void ucShowMatrix::ResetCarTypeLabels(bool nval) {
    BuildRows();
    ucLinkLabelCarType->setVisible(nval);
    // This shows or hides every car type cell at once, filled or not. The next fill's
    // SetRowVisible hides the unused rows again.
    for (WordWrapLabel* label : lblCarType)
        label->setVisible(nval);
}

void ucShowMatrix::LetDescriptionMode(bool nval) {
    m_DescriptionMode = nval;
    // Description mode hides all the headers and every column except the descriptions, hence the
    // negated flag.
    ResetDescriptionLabels(!nval);
}

void ucShowMatrix::ResetDescriptionLabels(bool nval) {
    BuildRows();
    for (PlacedLink* link : {ucLinkLabelU4, ucLinkLabelDescription, ucLinkLabelCarType, ucLinkLabelColor,
                             ucLinkLabelSize, ucLinkLabelSteering})
        link->setVisible(nval);
    for (int i = 0; i < kPageRows; ++i) {
        ucLinkLabelU4Number[i]->setVisible(nval);
        lblCarType[i]->setVisible(nval);
        lblColor[i]->setVisible(nval);
        lblSize[i]->setVisible(nval);
        lblSteering[i]->setVisible(nval);
    }
}

void ucShowMatrix::ClearFlexGrid() {
    // After a clear, every column sorts ascending on its first click except the number column,
    // which sorts descending first.
    m_SortAscending.fill(true);
    m_SortAscending[ColNumber] = false;
    MSFlexGrid1.Clear();
}

void ucShowMatrix::AddItemFlexGrid(const QString& U4Number, const QString& U4Desc, const QString& U4CarTypes,
                                   const QString& U4Color, const QString& U4Size, const QString& U4Steering) {
    MSFlexGrid1.AddItem({U4Number, U4Desc, U4CarTypes, U4Color, U4Size, U4Steering});
}

// A cell shows its text with every "&" doubled, and is measured so.
int ucShowMatrix::MeasureCell(const QString& text) const {
    return TextMeasurer::Current().Width(DoubleAmpersands(text), m_Font);
}

// Returns the widest text of column col over rows nBegin to nEnd inclusive. The result is 0 when
// the range is empty.
int ucShowMatrix::GetMaxWidth(int col, int nBegin, int nEnd) const {
    int widest = 0;
    for (int r = nBegin; r <= nEnd; ++r)
        widest = std::max(widest, MeasureCell(MSFlexGrid1.TextMatrix(r, col)));
    return widest;
}

// Returns the widest single word, split at spaces, over the same range. This is the narrowest a
// wrapping cell can be without breaking a word.
int ucShowMatrix::GetPartWidth(int col, int nBegin, int nEnd) const {
    int widest = 0;
    for (int r = nBegin; r <= nEnd; ++r) {
        const QStringList words = MSFlexGrid1.TextMatrix(r, col).split(QLatin1Char(' '));
        for (const QString& word : words)
            widest = std::max(widest, MeasureCell(word));
    }
    return widest;
}

// The flag says how this column sorts next. A click sorts by the column, then sets every flag back
// to ascending. Only an ascending sort leaves this column's flag on descending. So the number
// column after a clear sorts descending, then ascending, then descending, and switching to another
// column starts that column ascending.
void ucShowMatrix::SortByColumn(int k) {
    MSFlexGrid1.SetCol(k);
    const bool ascending = m_SortAscending[k];
    m_SortAscending.fill(true);
    if (ascending) {
        m_SortAscending[k] = false;
        MSFlexGrid1.Sort(FlexGrid::SortAscending);
    } else {
        MSFlexGrid1.Sort(FlexGrid::SortDescending);
    }
    FillLabelsFromFlexGrid(1);
}

void ucShowMatrix::SetRowTop(int index, int top) {
    ucLinkLabelU4Number[index]->LetTop(top);
    lblDesc[index]->LetTop(top);
    lblCarType[index]->LetTop(top);
    lblColor[index]->LetTop(top);
    lblSize[index]->LetTop(top);
    lblSteering[index]->LetTop(top);
}

void ucShowMatrix::SetRowVisible(int index, bool visible) {
    ucLinkLabelU4Number[index]->setVisible(visible);
    lblDesc[index]->setVisible(visible);
    lblColor[index]->setVisible(visible);
    lblSize[index]->setVisible(visible);
    lblSteering[index]->setVisible(visible);
    lblCarType[index]->setVisible(visible && m_CarTypeMode);
}

void ucShowMatrix::FillLabelsFromFlexGrid(int page) {
    BuildRows();
    for (int i = 0; i < kPageRows; ++i)
        SetRowVisible(i, false);

    // Only pages that exist are shown: an empty store has page 1 alone.
    const int rows = MSFlexGrid1.Rows();
    // Pages are 1-based and kPageRows rows long. With 10 rows a page and 23 stored, lastPage is 3,
    // and asking for page 5 shows page 3 as rows 20 to 22, so DoFill sends 21, 23, 23, 3. An empty
    // grid gives page 1, last −1 and DoFill 1, 0, 0, 1.
    const int lastPage = std::max(1, (rows + kPageRows - 1) / kPageRows);
    page = std::clamp(page, 1, lastPage);
    const int first = page * kPageRows - kPageRows;
    int last = std::min(first + kPageRows - 1, rows - 1);

    emit DoFill(first + 1, last + 1, rows, page);
    // last is checked against the grid again after DoFill's handlers have run, so that a row count
    // they changed cannot be read past its end.
    last = std::min(last, MSFlexGrid1.Rows() - 1);

    if (m_DescriptionMode) {
        DescriptionFill(first, last);
        return;
    }
    // On an empty page only the nothing-found text shows, with the headers hidden and the least
    // height.
    if (last < first) {
        ShowNothingFound(true);
        SetHeight(kMinHeight);
        return;
    }

    ShowNothingFound(false);
    // Row 0 returns to the top. Each later row is placed by the row above it as that row is
    // filled.
    SetRowTop(0, kFirstRowTop);
    WorkOutColumnWidths(first, last);

    // Steering captions go in before PlaceSteeringColumn, which centres each cell by its own
    // width.
    for (int r = first; r <= last; ++r)
        lblSteering[r - first]->SetCaption(MSFlexGrid1.TextMatrix(r, ColSteering));
    PlaceSteeringColumn();

    DivideTheRoom(first, last);

    ucLinkLabelDescription->LetLeft(N + 380);
    for (int r = first; r <= last; ++r)
        lblDesc[r - first]->Move(N + 380, lblDesc[r - first]->Top(), D, lblDesc[r - first]->Height());

    for (int r = first; r <= last; ++r) {
        const int i = r - first;
        ucLinkLabelU4Number[i]->SetCaption(MSFlexGrid1.TextMatrix(r, ColNumber));
        SetDescriptionCarTypeColorSize(i, MSFlexGrid1.TextMatrix(r, ColDescription).trimmed(),
                                       MSFlexGrid1.TextMatrix(r, ColCarTypes).trimmed(),
                                       MSFlexGrid1.TextMatrix(r, ColColor).trimmed(),
                                       MSFlexGrid1.TextMatrix(r, ColSize).trimmed());
    }

    // Columns are placed right to left, each one from the left edge of the column to its right, so
    // this order must hold.
    PlaceSizeColumn();
    PlaceColorColumn();
    if (m_CarTypeMode)
        PlaceCarTypeColumn();

    // The height is the last shown row's top, plus its extra wrapped lines, plus 500, and never
    // less than kMinHeight.
    const int bottom = ucLinkLabelU4Number[last - first]->Top() + kLineHeight * m_LastRowExtraLines + 500;
    SetHeight(bottom > kMinHeight ? bottom : kMinHeight);

    // Rows are shown only after they are filled and placed.
    for (int r = first; r <= last; ++r)
        SetRowVisible(r - first, true);
}

// The widest of the header and the column's widest word, never under the
// floor: a cell may wrap, but no word is wider than its column.
int ucShowMatrix::ColumnWidth(int col, const PlacedLink* header, int floor, int first, int last) const {
    int width;
    if (header->Width() >= GetMaxWidth(col, first, last))
        width = header->Width();
    else if (header->Width() >= GetPartWidth(col, first, last))
        width = header->Width();
    else
        width = GetPartWidth(col, first, last);
    return std::max(width, floor);
}

void ucShowMatrix::WorkOutColumnWidths(int first, int last) {
    // Row 0's link still shows the previous fill's number here.
    N = std::max(ucLinkLabelU4->Width(), ucLinkLabelU4Number[0]->Width());
    S = ucLinkLabelSteering->Width();
    // D holds the widest description only until DivideTheRoom sets it.
    D = GetMaxWidth(ColDescription, first, last);
    // Outside car type mode T keeps its last value. DivideTheRoom reads T only in car type mode.
    if (m_CarTypeMode)
        T = ColumnWidth(ColCarTypes, ucLinkLabelCarType, 800, first, last);
    C = ColumnWidth(ColColor, ucLinkLabelColor, 500, first, last);
    Z = ColumnWidth(ColSize, ucLinkLabelSize, 500, first, last);
}

void ucShowMatrix::DivideTheRoom(int first, int last) {
    const int maxDesc = GetMaxWidth(ColDescription, first, last);
    const int colorFloor = std::max(500, ucLinkLabelColor->Width());
    const int sizeFloor = std::max(500, ucLinkLabelSize->Width());
    const int W = Width();
    // room is the width left for descriptions once the other columns and the fixed gaps are taken
    // out.
    const int room = m_CarTypeMode ? W - N - S - C - Z - T - 1050 : W - N - S - C - Z - 910;

    // Example without car type: width 8260, N 900, S 700, C 600 and Z 500 leave room 4650. A
    // widest description of 3000 gives D 3000 and spare 1650, and if only colour is over its
    // floor, C becomes 600 + 825 = 1425. A widest description of 5000 instead gives D 4650, and
    // the descriptions wrap.
    if (maxDesc >= room) {
        D = room;
    } else {
        D = maxDesc;
        const int spare = room - maxDesc;
        if (m_CarTypeMode) {
            T = RoundHalfEven(T + spare / 2.0);
        } else {
            // A column over its floor took its width from a word wider than its header. Only such
            // columns take spare room: colour and size each take half when both are over. Size
            // alone takes all of it, and with neither over, the spare goes unused.
            const bool colorNeedsMore = C > colorFloor;
            const bool sizeNeedsMore = Z > sizeFloor;
            if (colorNeedsMore && sizeNeedsMore) {
                C = RoundHalfEven(C + spare / 2.0);
                Z = RoundHalfEven(Z + spare / 2.0);
            } else if (colorNeedsMore) {
                C = RoundHalfEven(C + spare / 2.0);
            } else if (sizeNeedsMore) {
                Z = Z + spare;
            }
        }
    }

    // Columns wider than the list leave the descriptions no room at all:
    // they then take their widest word.
    if (D < 0)
        D = std::max(0, GetPartWidth(ColDescription, first, last));
}

void ucShowMatrix::PlaceSteeringColumn() {
    const int W = Width();
    // The steering header ends kGap from the right edge, and each cell is centred under it. Width
    // 8260, S 700 and a cell 300 wide give header left 7420 and cell left 8120 − 500 = 7620, both
    // centred at 7770.
    ucLinkLabelSteering->LetLeft(W - kGap - S);
    for (PlacedLabel* cell : lblSteering)
        cell->LetLeft(RoundHalfEven(W - kGap - (cell->Width() + S) / 2.0));
}

void ucShowMatrix::PlaceSizeColumn() {
    const int left = ucLinkLabelSteering->Left() - kGap - Z;
    ucLinkLabelSize->LetLeft(left);
    for (WordWrapLabel* cell : lblSize)
        cell->LetLeft(left);
}

void ucShowMatrix::PlaceColorColumn() {
    const int left = ucLinkLabelSize->Left() - kGap - C;
    ucLinkLabelColor->LetLeft(left);
    for (WordWrapLabel* cell : lblColor)
        cell->LetLeft(left);
}

void ucShowMatrix::PlaceCarTypeColumn() {
    const int left = ucLinkLabelColor->Left() - kGap - T;
    ucLinkLabelCarType->LetLeft(left);
    for (WordWrapLabel* cell : lblCarType)
        cell->LetLeft(left);
}

void ucShowMatrix::SetDescriptionCarTypeColorSize(int Index, const QString& strDesc,
                                                  const QString& strCarType, const QString& strColor,
                                                  const QString& strSize) {
    if (Index < 0 || Index >= kPageRows)
        return;
    BuildRows();
    auto fill = [this](WordWrapLabel* cell, const QString& text, int width) {
        // A cell shows every & doubled and is measured in that form, as MeasureCell does.
        const QString shown = DoubleAmpersands(text);
        const int breaks = CountLineBreaks(shown, width, m_Font);
        cell->SetCaption(shown);
        cell->LetWidth(width);
        // A cell is one line tall plus one line per break.
        cell->LetHeight((breaks + 1) * kLineHeight);
        return breaks;
    };
    int extra = fill(lblDesc[Index], strDesc, D);
    extra = std::max(extra, fill(lblColor[Index], strColor, C));
    extra = std::max(extra, fill(lblSize[Index], strSize, Z));
    // The car type cell counts toward the row's height only in car type mode.
    if (m_CarTypeMode)
        extra = std::max(extra, fill(lblCarType[Index], strCarType, T));
    // This keeps the extra lines from the latest call, which in a fill is the last row.
    // FillLabelsFromFlexGrid uses it for the list's height.
    m_LastRowExtraLines = extra;

    // The next row moves down by this row's extra lines. At top 700 with one extra line, the next
    // row starts at 700 + 300 + one line height. The last row has no row below it.
    if (Index <= kPageRows - 2)
        SetRowTop(Index + 1, ucLinkLabelU4Number[Index]->Top() + kRowHeight + kLineHeight * extra);
}

void ucShowMatrix::ShowNothingFound(bool visible) {
    // The caption is set again on each call, so a new SetNothingFoundStr shows at the next empty
    // fill.
    lblNothingFound->SetCaption(m_NothingFoundStr);
    lblNothingFound->setVisible(visible);
    // The car type header is left out, so its visibility stays with car type mode.
    for (PlacedLink* link :
         {ucLinkLabelU4, ucLinkLabelDescription, ucLinkLabelColor, ucLinkLabelSize, ucLinkLabelSteering})
        link->setVisible(!visible);
}

void ucShowMatrix::DescriptionFill(int first, int last) {
    // This sorts the whole grid by description on every call, so the stored order stays sorted
    // after the mode ends. The range shown was worked out before the sort.
    if (MSFlexGrid1.Rows() > 0) {
        MSFlexGrid1.SetCol(ColDescription);
        MSFlexGrid1.Sort(FlexGrid::SortAscending);
    }
    for (int r = first; r <= last; ++r) {
        WordWrapLabel* cell = lblDesc[r - first];
        cell->SetCaption(DoubleAmpersands(MSFlexGrid1.TextMatrix(r, ColDescription)));
        // Rows stand 350 apart from 240, so row 2 sits at 940, and each spans the frame's width
        // less 400.
        cell->Move(140, (r - first) * 350 + 240, frameX->Width() - 400, cell->Height());
        cell->show();
    }
    // In description mode the height stays at the least, whatever is shown.
    SetHeight(kMinHeight);
}

void ucShowMatrix::SetHeight(int nval) {
    LetHeight(nval);
    frameX->LetHeight(nval);
    LastHeight = nval;
    // The search panel takes this height as the top for its menu.
    emit NewSize(nval);
}

void ucShowMatrix::SetU4Number(const QString& nval) {
    ucLinkLabelU4->SetCaption(nval);
}

void ucShowMatrix::SetDescription(const QString& nval) {
    ucLinkLabelDescription->SetCaption(nval);
}

void ucShowMatrix::SetCarType(const QString& nval) {
    ucLinkLabelCarType->SetCaption(nval);
}

void ucShowMatrix::SetSteering(const QString& nval) {
    ucLinkLabelSteering->SetCaption(nval);
}

void ucShowMatrix::SetColor(const QString& nval) {
    ucLinkLabelColor->SetCaption(nval);
}

void ucShowMatrix::SetSize(const QString& nval) {
    ucLinkLabelSize->SetCaption(nval);
}

void ucShowMatrix::SetNothingFoundStr(const QString& nval) {
    // The text is only stored here; ShowNothingFound puts it on the label.
    m_NothingFoundStr = nval;
}
