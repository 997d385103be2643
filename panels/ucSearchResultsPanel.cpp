/*
 * Hosts the part-number list and its full bottom menu in one tab and keeps them in step. The main
 * window fills the list through pass-through members that forward unchanged to ucShowMatrix1 or
 * ucMenuUnterFull1. Paging runs as a loop: Back and Next ask the list for the page beside the
 * stored one, and the list clamps that page and answers through DoFill, which stores it and
 * updates the menu's status. Whenever the list sets its height it sends NewSize. The panel then
 * moves the menu under the list, resizes itself and emits HeightChanged.
 */
#include "ucSearchResultsPanel.h"

#include "PlacedWidgets.h"
#include "TabControl.h"
#include "ucMenuUnterFull.h"
#include "ucShowMatrix.h"

#include <algorithm>

namespace {
const QColor kBack(206, 206, 206);
const QColor kFace(240, 240, 240);
} // namespace

ucSearchResultsPanel::ucSearchResultsPanel(PanelContext* context, QWidget* parent) : TwipsWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);

    SSActiveTabs2 = new TabControl(this);
    SSActiveTabs2->setObjectName(QStringLiteral("SSActiveTabs2"));
    QWidget* SSActiveTabPanel2 = SSActiveTabs2->AddTab(QStringLiteral("Search results"));
    Frame3 = new PlacedFrame(SSActiveTabPanel2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->SetBackColor(kFace);
    ucShowMatrix1 = new ucShowMatrix(Frame3);
    ucShowMatrix1->setObjectName(QStringLiteral("ucShowMatrix1"));
    ucMenuUnterFull1 = new ucMenuUnterFull(context, Frame3);
    ucMenuUnterFull1->setObjectName(QStringLiteral("ucMenuUnterFull1"));

    connect(ucShowMatrix1, &ucShowMatrix::NewSize, this, &ucSearchResultsPanel::ShowMatrixNewSize);
    connect(ucShowMatrix1, &ucShowMatrix::DoFill, this, &ucSearchResultsPanel::ShowMatrixDoFill);
    connect(ucShowMatrix1, &ucShowMatrix::U4Selected, this, &ucSearchResultsPanel::U4Selected);
    // Back on page 1 asks for page 0. The list clamps that to page 1 and shows it again, and its
    // DoFill then stores 1.
    connect(ucMenuUnterFull1, &ucMenuUnterFull::BackClick, this,
            [this] { FillLabelsFromFlexGrid(m_CurrentPage - 1); });
    connect(ucMenuUnterFull1, &ucMenuUnterFull::NextClick, this,
            [this] { FillLabelsFromFlexGrid(m_CurrentPage + 1); });
    connect(ucMenuUnterFull1, &ucMenuUnterFull::ClosePanel, this, &ucSearchResultsPanel::panelClose);

    // These are starting sizes taken from the list's height before any fill. The list's first
    // NewSize resets all four of them.
    SSActiveTabs2->Move(240, 240, 8260, ucShowMatrix1->Height() + 680);
    Frame3->Move(0, 0, 8260, ucShowMatrix1->Height() + 950);
    ucMenuUnterFull1->LetTop(ucShowMatrix1->Height() + 240);
    Move(0, 0, 8500, ucShowMatrix1->Height() + 950);
}

void ucSearchResultsPanel::ResizeLayout() {
    SSActiveTabs2->Move(240, 240);
    // The tab keeps a 240 margin on the left and top. Its width follows the panel only while the
    // panel is wider than that margin, and the frame, list and menu all take the tab's width.
    if (Width() > 240)
        SSActiveTabs2->LetWidth(Width() - 240);
    const int width = SSActiveTabs2->Width();
    Frame3->LetWidth(width);
    ucShowMatrix1->LetWidth(width);
    ucMenuUnterFull1->LetWidth(width);
}

// The list passes its own height as MenuTop, and anything under 4200 counts as 4200. Example: a
// list 2300 high gives menu top 4300, tab height 4880, and panel and frame height 4300 + 850 =
// 5150.
void ucSearchResultsPanel::ShowMatrixNewSize(int MenuTop) {
    MenuTop = std::max(MenuTop, 4200);
    ucMenuUnterFull1->LetTop(MenuTop + 100);
    SSActiveTabs2->LetHeight(MenuTop + 680);
    const int height = ucMenuUnterFull1->Top() + 270 + 580;
    LetHeight(height);
    Frame3->LetHeight(height);
    emit HeightChanged();
}

// The list sends this after clamping a page. lb and le are the 1-based first and last rows shown
// and lc is the row count. page replaces whatever page was asked for.
void ucSearchResultsPanel::ShowMatrixDoFill(int lb, int le, int lc, int page) {
    m_CurrentPage = page;
    ucMenuUnterFull1->SetPageStatus(lb, le, lc);
}

void ucSearchResultsPanel::AddItemFlexGrid(const QString& U4Number, const QString& U4Desc,
                                           const QString& U4CarType, const QString& U4Color,
                                           const QString& U4Size, const QString& U4Steering) {
    ucShowMatrix1->AddItemFlexGrid(U4Number, U4Desc, U4CarType, U4Color, U4Size, U4Steering);
}

void ucSearchResultsPanel::ClearFlexGrid() {
    ucShowMatrix1->ClearFlexGrid();
}

void ucSearchResultsPanel::FillLabelsFromFlexGrid(int nval) {
    // This stores the page as asked. The list's DoFill, sent during the next call, overwrites it
    // with the page actually shown.
    m_CurrentPage = nval;
    ucShowMatrix1->FillLabelsFromFlexGrid(nval);
}

void ucSearchResultsPanel::SetCarTypeMode(bool nval) {
    ucShowMatrix1->LetCarTypeMode(nval);
}

void ucSearchResultsPanel::SetSearchResultsStr(const QString& nval) {
    SSActiveTabs2->SetTabCaption(1, nval);
}

void ucSearchResultsPanel::SetNothingFoundStr(const QString& nval) {
    ucShowMatrix1->SetNothingFoundStr(nval);
}

void ucSearchResultsPanel::SetU4NumberStr(const QString& nval) {
    ucShowMatrix1->SetU4Number(nval);
}

void ucSearchResultsPanel::SetCarTypeStr(const QString& nval) {
    ucShowMatrix1->SetCarType(nval);
}

void ucSearchResultsPanel::SetSteeringStr(const QString& nval) {
    ucShowMatrix1->SetSteering(nval);
}

void ucSearchResultsPanel::SetColorStr(const QString& nval) {
    ucShowMatrix1->SetColor(nval);
}

void ucSearchResultsPanel::SetSizeStr(const QString& nval) {
    ucShowMatrix1->SetSize(nval);
}

void ucSearchResultsPanel::SetCloseStr(const QString& nval) {
    ucMenuUnterFull1->SetCloseButtonCaption(nval);
}

void ucSearchResultsPanel::SetNextStr(const QString& nval) {
    ucMenuUnterFull1->SetNextButtonCaption(nval);
}

void ucSearchResultsPanel::SetBackStr(const QString& nval) {
    ucMenuUnterFull1->SetBackButtonCaption(nval);
}

void ucSearchResultsPanel::SetStatusStr(const QString& nval) {
    ucMenuUnterFull1->SetStatusCaption(nval);
}

void ucSearchResultsPanel::SetDescriptionStr(const QString& nval) {
    ucShowMatrix1->SetDescription(nval);
}
