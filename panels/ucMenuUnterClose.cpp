/*
 * Builds a menu bar that carries one close link at its right end. The constructor adds the top
 * rule, a divider and the cell around the link, and a click on the link calls ClosePanel.
 * SetCloseButtonCaption may widen the cell; ResizeLayout then places everything from the bar's
 * current width.
 */
#include "ucMenuUnterClose.h"

#include "Fonts.h"
#include "MenuLook.h"
#include "PlacedWidgets.h"

ucMenuUnterClose::ucMenuUnterClose(QWidget* parent) : TwipsWidget(parent) {
    MenuLook::SetBar(this);
    lblButtonClose = MenuLook::Cell(this, "lblButtonClose");
    Line2 = MenuLook::Divider(this, "Line2");
    ucLinkLabelClose = MenuLook::Link(this, "ucLinkLabelClose", QStringLiteral("Close"));
    ucLinkLabelClose->LetTop(30);
    Line1 = MenuLook::TopRule(this);
    connect(ucLinkLabelClose, &PlacedLink::Click, this, &ucMenuUnterClose::ClosePanel);

    Move(0, 0, 8260, MenuLook::kHeight);
}

void ucMenuUnterClose::SetCloseButtonCaption(const QString& nval) {
    ucLinkLabelClose->SetCaption(nval);
    // The cell widens only for a link wider than 900, e.g. a 1200 link gives a 1800 cell. A
    // shorter caption keeps the cell's last width.
    if (ucLinkLabelClose->Width() > 900)
        m_CloseWidth = ucLinkLabelClose->Width() + 600;
    ResizeLayout();
}

void ucMenuUnterClose::ResizeLayout() {
    const int W = Width();
    LetHeight(MenuLook::kHeight);
    Line1->MoveHorizontal(0, W, 0);
    Line2->MoveVertical(W - m_CloseWidth, 0, MenuLook::kHeight);
    lblButtonClose->Move(W - m_CloseWidth, 0, m_CloseWidth, MenuLook::kHeight);
    // The link is centred in the cell: with W 8260, a cell of 1800 and a link of 1200, the left
    // edge is 6460 + 300 = 6760.
    ucLinkLabelClose->LetLeft(
        RoundHalfEven(W - m_CloseWidth + (m_CloseWidth - ucLinkLabelClose->Width()) / 2.0));
}
