/*
 * Builds and lays out a bottom bar: a status label and page text at the left end, and, from the
 * right edge leftwards, a Close cell, a Next cell and a Back cell. Next and Back each hold a link
 * and an arrow plus grey twins of both. Caption setters may widen a cell and then run
 * ResizeLayout. ResizeLayout places every cell from the bar's width leftwards and greys Next and
 * Back. SetPageStatus then makes Next and Back live or grey from the page numbers, and clicks on
 * the three links leave the bar only as signals.
 */
#include "ucMenuUnterFull.h"

#include "Fonts.h"
#include "MenuLook.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"

namespace {
// Shared top of every caption in the bar, links and plain labels alike, so their text rows line
// up.
constexpr int kCaptionTop = 23;
// Arrows sit 53 twips down; with their 165 square they end at 218.
constexpr int kArrowTop = 53;

// A 9-point Arial label at the caption top; its left edge is set later by ResizeLayout or
// PlacePagingCell.
PlacedLabel* BarLabel(QWidget* bar, const char* name, const QString& caption) {
    auto* label = new PlacedLabel(bar);
    label->setObjectName(QLatin1String(name));
    label->SetFont(Fonts::Arial(9));
    label->SetCaption(caption);
    label->LetTop(kCaptionTop);
    return label;
}

// A grey twin stands in for a link while its cell is grey: opaque, on the cell's back colour, in
// grey text, and as a plain label it takes no clicks.
PlacedLabel* GreyTwin(QWidget* bar, const char* name, const QString& caption) {
    PlacedLabel* label = BarLabel(bar, name, caption);
    label->SetTransparent(false);
    label->SetBackColor(MenuLook::kCellBack);
    label->SetForeColor(MenuLook::kGreyText);
    return label;
}

// Only the top matters here, since PlacePagingCell sets each arrow's left.
PlacedPicture* Arrow(QWidget* bar, const char* name, const char* picture) {
    auto* arrow = new PlacedPicture(QStringLiteral(":/urvo/%1.svg").arg(QLatin1String(picture)), false, bar);
    arrow->setObjectName(QLatin1String(name));
    arrow->Move(0, kArrowTop, 165, 165);
    return arrow;
}
} // namespace

ucMenuUnterFull::ucMenuUnterFull(PanelContext* context, QWidget* parent)
    : TwipsWidget(parent), m_Context(context) {
    MenuLook::SetBar(this);
    lblButtonClose = MenuLook::Cell(this, "lblButtonClose");
    lblButtonNext = MenuLook::Cell(this, "lblButtonNext");
    lblButtonBack = MenuLook::Cell(this, "lblButtonBack");
    Line2 = MenuLook::Divider(this, "Line2");
    Line3 = MenuLook::Divider(this, "Line3");
    Line4 = MenuLook::Divider(this, "Line4");

    ucLinkLabelClose = MenuLook::Link(this, "ucLinkLabelClose", QStringLiteral("Close"));
    ucLinkLabelNext = MenuLook::Link(this, "ucLinkLabelNext", QStringLiteral("Next"));
    ucLinkLabelBack = MenuLook::Link(this, "ucLinkLabelBack", QStringLiteral("Back"));
    // Links get the caption top after creation, as BarLabel gives it to labels.
    for (PlacedLink* link : {ucLinkLabelClose, ucLinkLabelNext, ucLinkLabelBack})
        link->LetTop(kCaptionTop);
    LabelNextDisabled = GreyTwin(this, "LabelNextDisabled", QStringLiteral("Next"));
    LabelBackDisabled = GreyTwin(this, "LabelBackDisabled", QStringLiteral("Back"));
    pctNext = Arrow(this, "pctNext", "arrowNext");
    pctBack = Arrow(this, "pctBack", "arrowBack");
    pctNextDisabled = Arrow(this, "pctNextDisabled", "arrowNextGrey");
    pctBackDisabled = Arrow(this, "pctBackDisabled", "arrowBackGrey");

    LabelStatus = BarLabel(this, "LabelStatus", QStringLiteral("Status :"));
    LabelPage = BarLabel(this, "LabelPage", QString());
    Line1 = MenuLook::TopRule(this);

    // Close is forwarded directly as ClosePanel; Next and Back go through NextOrBackClicked so
    // that the context flag is set first.
    connect(ucLinkLabelClose, &PlacedLink::Click, this, &ucMenuUnterFull::ClosePanel);
    connect(ucLinkLabelNext, &PlacedLink::Click, this, [this] { NextOrBackClicked(true); });
    connect(ucLinkLabelBack, &PlacedLink::Click, this, [this] { NextOrBackClicked(false); });

    m_BackShow = false;
    m_NextShow = false;
    // Cells take their default widths (Close 1500, Next and Back 1800) before any layout reads
    // them.
    lblButtonClose->LetWidth(m_CloseWidth);
    lblButtonNext->LetWidth(m_NextWidth);
    lblButtonBack->LetWidth(m_BackWidth);
    Move(0, 0, 8260, MenuLook::kHeight);
}

void ucMenuUnterFull::SetCloseButtonCaption(const QString& nval) {
    ucLinkLabelClose->SetCaption(nval);
    // Example: a caption 1000 wide gives a 1600 cell; one 800 wide keeps whatever width the cell
    // already had.
    if (ucLinkLabelClose->Width() > 900) {
        m_CloseWidth = ucLinkLabelClose->Width() + 600;
        lblButtonClose->LetWidth(m_CloseWidth);
    }
    // Relayout is needed because a wider Close cell moves Next and Back to the left; it also greys
    // both of them.
    ResizeLayout();
}

void ucMenuUnterFull::SetNextButtonCaption(const QString& nval) {
    SetPagingCaption(ucLinkLabelNext, LabelNextDisabled, lblButtonNext, m_NextWidth, nval);
}

void ucMenuUnterFull::SetBackButtonCaption(const QString& nval) {
    SetPagingCaption(ucLinkLabelBack, LabelBackDisabled, lblButtonBack, m_BackWidth, nval);
}

// The link and its grey twin take the caption; a link wider than 900 widens
// its cell to the link's width + 900.
void ucMenuUnterFull::SetPagingCaption(PlacedLink* link, PlacedLabel* twin, PlacedFrame* button,
                                       int& cellWidth, const QString& nval) {
    link->SetCaption(nval);
    twin->SetCaption(nval);
    if (link->Width() > 900) {
        // Example: a link 1000 wide gives a 1900 cell.
        cellWidth = link->Width() + 900;
        button->LetWidth(cellWidth);
    }
    ResizeLayout();
}

void ucMenuUnterFull::SetStatusCaption(const QString& nval) {
    LabelStatus->SetCaption(nval);
    // The page text follows 300 right of the status text; the next ResizeLayout puts it 200 right
    // instead.
    LabelPage->LetLeft(LabelStatus->Left() + LabelStatus->Width() + 300);
}

void ucMenuUnterFull::SetPageStatus(int nBegin, int nEnd, int nCount) {
    if (nCount != 0) {
        LabelPage->SetCaption(QStringLiteral("%1-%2 (%3)").arg(nBegin).arg(nEnd).arg(nCount));
        // Example: 1-20 of 45 gives grey Back and live Next; 21-40 of 45 gives both live; 41-45 of
        // 45 gives live Back and grey Next.
        SetBackVisible(nBegin >= 2);
        SetNextVisible(nEnd < nCount);
    } else {
        LabelPage->SetCaption(QStringLiteral("(0)"));
        SetNextVisible(false);
        SetBackVisible(false);
    }
}

void ucMenuUnterFull::ShowLive(const PagingCell& cell, bool live) {
    // Exactly one of link and twin, and one of the two arrows, is visible; the cell frame and
    // divider are untouched.
    cell.link->setVisible(live);
    cell.picture->setVisible(live);
    cell.disabled->setVisible(!live);
    cell.pictureDisabled->setVisible(!live);
}

void ucMenuUnterFull::SetBackVisible(bool nval) {
    m_BackShow = nval;
    ShowLive({lblButtonBack, Line4, ucLinkLabelBack, LabelBackDisabled, pctBack, pctBackDisabled}, nval);
}

void ucMenuUnterFull::SetNextVisible(bool nval) {
    m_NextShow = nval;
    ShowLive({lblButtonNext, Line3, ucLinkLabelNext, LabelNextDisabled, pctNext, pctNextDisabled}, nval);
}

void ucMenuUnterFull::NextOrBackClicked(bool next) {
    // The flag is set before the signal, so slots on NextClick or BackClick already see it;
    // without a context only the signal goes out.
    if (m_Context)
        m_Context->NextBackButtonClicked = true;
    if (next)
        emit NextClick();
    else
        emit BackClick();
}

// The cell's link and arrow stand as one group centred in the cell, the
// text 300 right of the arrow's left edge; the grey twins take their places.
void ucMenuUnterFull::PlacePagingCell(const PagingCell& cell, int left, int width) {
    cell.divider->MoveVertical(left, 0, MenuLook::kHeight);
    cell.button->Move(left, 0, cell.button->Width(), MenuLook::kHeight);
    const int linkWidth = cell.link->Width();
    // Example: left 4960, width 1800, link 600: arrow at 4960 + 450 = 5410, text at 4960 + 300 +
    // 150 = 5710, so the 900-wide group's centre, 5860, matches the cell's. Halves round to even.
    const int textLeft = RoundHalfEven(left + (width - linkWidth) / 2.0 + 150);
    const int arrowLeft = RoundHalfEven(left + (width - linkWidth - 300) / 2.0);
    cell.link->LetLeft(textLeft);
    cell.disabled->LetLeft(textLeft);
    cell.picture->LetLeft(arrowLeft);
    cell.pictureDisabled->LetLeft(arrowLeft);
}

void ucMenuUnterFull::ResizeLayout() {
    const int W = Width();
    LetHeight(MenuLook::kHeight);
    Line1->MoveHorizontal(0, W, 0);

    // Example: a bar 8260 wide with default widths puts Close at 6760, Next at 4960 and Back at
    // 3160.
    const int closeLeft = W - m_CloseWidth;
    Line2->MoveVertical(closeLeft, 0, MenuLook::kHeight);
    lblButtonClose->Move(closeLeft, 0, lblButtonClose->Width(), MenuLook::kHeight);
    // Close has no arrow, so its link alone is centred: a link 600 wide starts at 6760 + 450 =
    // 7210.
    ucLinkLabelClose->LetLeft(RoundHalfEven(closeLeft + (m_CloseWidth - ucLinkLabelClose->Width()) / 2.0));

    const PagingCell next{lblButtonNext, Line3, ucLinkLabelNext, LabelNextDisabled, pctNext, pctNextDisabled};
    const PagingCell back{lblButtonBack, Line4, ucLinkLabelBack, LabelBackDisabled, pctBack, pctBackDisabled};
    PlacePagingCell(next, closeLeft - m_NextWidth, m_NextWidth);
    // Back sits directly left of Next, so widening Next or Close also moves Back.
    PlacePagingCell(back, closeLeft - m_NextWidth - m_BackWidth, m_BackWidth);

    LabelStatus->LetLeft(200);
    LabelPage->LetLeft(200 + LabelStatus->Width() + 200);

    // Back and Next turn grey; m_BackShow and m_NextShow keep their values.
    ShowLive(back, false);
    ShowLive(next, false);
}
