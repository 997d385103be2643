#include "frmMain.h"

#include "DocumentOpener.h"
#include "MsgBox.h"
#include "PaintWorkers.h"
#include "Scroller.h"
#include "Twips.h"
#include "VbColor.h"
#include "fnAPI.h"
#include "fnJETDataLayer.h"
#include "modGlobal.h"
#include "modRestrictResize.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucRightBorder.h"
#include "ucSearchResultsPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint32 kFrameWidth = 11280;    // twips; frameMain never changes its width
constexpr qint32 kClosedFilterRow = 480; // twips; the header row of a closed filter
constexpr qint32 kPanelBottomRoom = 600; // twips below the visible panel
constexpr qint32 kStartWidth = 12000;    // twips; the window after loading and its smallest size
constexpr qint32 kStartHeight = 9000;
constexpr qint32 kStartCurrHeight = 8940;

qint32 PixelsY(int pixels) {
    return qint32(std::lround(pixels * Twips::TwipsPerPixelY()));
}
qint32 PixelsX(int pixels) {
    return qint32(std::lround(pixels * Twips::TwipsPerPixelX()));
}

// A length that the layout halves, as a whole twip: halves to the even
// neighbour.
qint32 Whole(double twips) {
    return qint32(std::nearbyint(twips));
}

QRect ScreenTwips(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QRect(Twips::ToTwipsX(px.x()), Twips::ToTwipsY(px.y()), Twips::ToTwipsX(px.width()),
                 Twips::ToTwipsY(px.height()));
}

} // namespace

const QString& frmMain::Caption() {
    static const QString caption = QStringLiteral("  URVO : : : Halvorn-Stede Accessories");
    return caption;
}

frmMain::frmMain(QWidget* parent)
    : QWidget(parent), m_arguments(modGlobal::CommandLineArguments()),
      m_desktopOpener(std::make_unique<DesktopDocumentOpener>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Caption());
    Opener = m_desktopOpener.get();

    Context.State = &State;
    Context.MSFlexGridSort = &MSFlexGridSort;
    Context.CollectionRoadShown = [this] { return ucCollectionSelect1->Visible(); };
    Context.ShownCarTypeID = [this] { return m_ShownCarTypeID; };
    Context.strProgramPath = QCoreApplication::applicationDirPath();
    fnJETDataLayer::SetMainWindowState(&State);
    // The start ends with the window's first paint: from then on, large
    // pictures are painted with every worker again.
    PaintWorkers::RestoreAfterFirstPaint(this);

    Scroller1 = new Scroller(this);
    Scroller1->setObjectName(QStringLiteral("Scroller1"));
    Scroller1->SetBackColor(0x00E6E6E6);
    frameMain = new TwipsWidget;
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setAutoFillBackground(true);
    Scroller1->Hold(frameMain);

    // Created bottom first: the filters lie over the panels placed under
    // their header rows, the header and the menu over everything.
    ucMainShowPanel1 = new ucMainShowPanel(&Context, frameMain);
    ucProductShowPanel1 = new ucProductShowPanel(&Context, frameMain);
    ucSearchResultsPanel1 = new ucSearchResultsPanel(&Context, frameMain);
    ucHelpPage1 = new ucHelpPage(&Context, frameMain);
    ucAdvancedSearch1 = new ucAdvancedSearch(frameMain);
    ucCollectionSelect1 = new ucCollectionSelect(frameMain);
    ucCarTypeSelect1 = new ucCarTypeSelect(frameMain);
    ucFilter1 = new ucFilter(frameMain);
    ucFilterCarType1 = new ucFilterCarType(frameMain);
    ucMenuPanel1 = new ucMenuPanel(&State, frameMain);
    ucRightBorder1 = new ucRightBorder(frameMain);
    ucHeader1 = new ucHeader(frameMain);

    ucMainShowPanel1->setObjectName(QStringLiteral("ucMainShowPanel1"));
    ucProductShowPanel1->setObjectName(QStringLiteral("ucProductShowPanel1"));
    ucSearchResultsPanel1->setObjectName(QStringLiteral("ucSearchResultsPanel1"));
    ucHelpPage1->setObjectName(QStringLiteral("ucHelpPage1"));
    ucAdvancedSearch1->setObjectName(QStringLiteral("ucAdvancedSearch1"));
    ucCollectionSelect1->setObjectName(QStringLiteral("ucCollectionSelect1"));
    ucCarTypeSelect1->setObjectName(QStringLiteral("ucCarTypeSelect1"));
    ucFilter1->setObjectName(QStringLiteral("ucFilter1"));
    ucFilterCarType1->setObjectName(QStringLiteral("ucFilterCarType1"));
    ucMenuPanel1->setObjectName(QStringLiteral("ucMenuPanel1"));
    ucRightBorder1->setObjectName(QStringLiteral("ucRightBorder1"));
    ucHeader1->setObjectName(QStringLiteral("ucHeader1"));

    // The design sizes; the later placements under the filters and the
    // search depend on them.
    ucHeader1->Move(0, 0, 12255, 1335);
    ucFilter1->Move(ucFilter1->Left(), ucFilter1->Top(), 7215, 2430);
    ucFilterCarType1->Move(ucFilterCarType1->Left(), ucFilterCarType1->Top(), 7695, 2090);
    ucAdvancedSearch1->Move(ucAdvancedSearch1->Left(), ucAdvancedSearch1->Top(), 7815, 3720);

    for (TwipsWidget* hidden : std::initializer_list<TwipsWidget*>{
             ucCollectionSelect1, ucCarTypeSelect1, ucFilter1, ucFilterCarType1, ucAdvancedSearch1,
             ucMainShowPanel1, ucProductShowPanel1, ucSearchResultsPanel1})
        hidden->setVisible(false);

    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setSingleShot(true);
    tmrClose->setInterval(100);

    // What the selection controls reach in this window: the filter of their road.
    connect(ucCollectionSelect1, &ucCollectionSelect::FilterClearAll, ucFilter1, &ucFilter::ClearAll);
    connect(ucCarTypeSelect1, &ucCarTypeSelect::FilterClearAll, ucFilterCarType1, &ucFilterCarType::ClearAll);

    // Reflow.
    connect(ucFilter1, &ucFilter::OnFilterOpen, this, &frmMain::ucFilter1_OnFilterOpen);
    connect(ucFilter1, &ucFilter::OnFilterClose, this, &frmMain::ucFilter1_OnFilterClose);
    connect(ucFilterCarType1, &ucFilterCarType::OnFilterOpen, this, &frmMain::ucFilterCarType1_OnFilterOpen);
    connect(ucFilterCarType1, &ucFilterCarType::OnFilterClose, this,
            &frmMain::ucFilterCarType1_OnFilterClose);
    for (auto signal :
         {&ucProductShowPanel::pctRemarksPlusClick, &ucProductShowPanel::pctRemarksMinusClick,
          &ucProductShowPanel::pctPicturePlusClick, &ucProductShowPanel::pctPictureMinusClick,
          &ucProductShowPanel::pctDescriptionPlusClick, &ucProductShowPanel::pctDescriptionMinusClick})
        connect(ucProductShowPanel1, signal, this, &frmMain::ucProductShowPanel1_SectionToggled);
    for (auto signal :
         {&ucMainShowPanel::pctPicturePlusClick, &ucMainShowPanel::pctPictureMinusClick,
          &ucMainShowPanel::pctDescriptionPlusClick, &ucMainShowPanel::pctDescriptionMinusClick})
        connect(ucMainShowPanel1, signal, this, &frmMain::ucMainShowPanel1_SectionToggled);
    connect(ucSearchResultsPanel1, &ucSearchResultsPanel::HeightChanged, this,
            &frmMain::ucSearchResultsPanel1_HeightChanged);
    connect(ucMainShowPanel1, &ucMainShowPanel::HeightChanged, this,
            &frmMain::ucMainShowPanel1_HeightChanged);
    connect(ucMainShowPanel1, &ucMainShowPanel::panelClose, this, &frmMain::ucMainShowPanel1_panelClose);

    // Shutting down.
    connect(tmrClose, &QTimer::timeout, this, &frmMain::tmrClose_Timer);
    connect(ucMenuPanel1, &ucMenuPanel::OnExitClick, this, &frmMain::ucMenuPanel1_OnExitClick);

    // Language and help.
    connect(ucMenuPanel1, &ucMenuPanel::ChangeLanguage, this, &frmMain::ucMenuPanel1_ChangeLanguage);
    connect(ucHeader1, &ucHeader::OnHelpClick, this, &frmMain::ucHeader1_OnHelpClick);
    connect(ucHelpPage1, &ucHelpPage::ShowPDF, this, &frmMain::ucHelpPage1_ShowPDF);

    ConnectCollectionRoad();
    ConnectCarTypeRoad();
    ConnectPictures();
    ConnectDetail();
    ConnectSearch();
}

frmMain::~frmMain() {
    if (modRestrictResize::hHookedWnd == this) {
        modRestrictResize::UnhookWindow(this);
        modRestrictResize::hHookedWnd = nullptr;
    }
    if (&fnJETDataLayer::MainState() == &State)
        fnJETDataLayer::SetMainWindowState(nullptr);
}

void frmMain::SetCommandLine(const QStringList& arguments) {
    m_arguments = arguments;
}

// ---- Window size, caption included -----------------------------------------

qint32 frmMain::WindowWidth() const {
    return Twips::ToTwipsX(width());
}

qint32 frmMain::WindowHeight() const {
    return Twips::ToTwipsY(height()) + lBorder;
}

QRect frmMain::WindowTwips() const {
    return QRect(Twips::ToTwipsX(x()), Twips::ToTwipsY(y()), WindowWidth(), WindowHeight());
}

void frmMain::LetWindowSize(qint32 width, qint32 height) {
    resize(Twips::ToPixelsX(width), Twips::ToPixelsY(height - lBorder));
}

// The window never becomes smaller than 12000 x 9000 twips, with or without
// the size restriction.
void frmMain::ApplyMinimumSize() {
    setMinimumSize(Twips::ToPixelsX(kStartWidth), Twips::ToPixelsY(kStartHeight - lBorder));
}

// ---- Load ------------------------------------------------------------------

void frmMain::Load() {
    lBorder = kCaptionAllowance;
    m_bDev = modGlobal::HasDevSwitch(m_arguments);
    m_bLoaded = true;
    m_bUnloading = false;
    Context.strPicturesPath = modGlobal::strPicturesPath;

    // The start view.
    CurrState = 6;
    NextBackButtonClicked = false;

    // Without its catalogue file the program cannot start.
    const QString database = modGlobal::strDataPath + QStringLiteral("/urvo.dat");
    // A message box runs its own event loop, in which the splash may be
    // closed and this window unloaded and deleted with it.
    const QPointer<frmMain> alive(this);
    modGlobal::bStartRefused = false;
    if (!fnAPI::FileExists(database)) {
        modGlobal::bStartRefused = true;
        MsgBox(QStringLiteral("DataBase not found"));
        if (alive)
            Unload();
        return;
    }

    // From here on an unexpected failure ends the loading quietly.
    try {
        // A failed connection shows its message, and the window unloads.
        fnJETDataLayer::SetConnectionMessageHandler(
            [](const QString& text) { MsgBox(text, MsgBoxIcon::Critical); });
        // Damage met later in the session is told in the same box, once the
        // handler whose query met it has run to its end.
        fnJETDataLayer::SetDamageMessageHandler([window = QPointer<frmMain>(this)](const QString& text) {
            if (window)
                QMetaObject::invokeMethod(
                    window.data(), [text] { MsgBox(text, MsgBoxIcon::Critical); }, Qt::QueuedConnection);
        });
        fnJETDataLayer::ConnectDatabase(database);
        if (!fnJETDataLayer::bConnected()) {
            modGlobal::bStartRefused = true;
            if (alive)
                Unload();
            return;
        }
        if (!alive)
            return;

        // The help page takes its final place and width before its texts
        // arrive: its topics are measured at the width they are shown at.
        ucMenuPanel1->LetWidth(2130);
        ucRightBorder1->LetWidth(391);
        ucRightBorder1->LetLeft(kFrameWidth - ucRightBorder1->Width());
        ucMenuPanel1->LetTop(ucHeader1->Height());
        PlaceHelpPage();

        SetUserLanguage();

        // Every section of the panels starts closed.
        bShowRemarks = false;
        bShowPictures = false;
        bShowDescriptions = false;

        currHeight = kStartCurrHeight;

        // The start size, centred on the screen.
        ApplyMinimumSize();
        LetWindowSize(kStartWidth, kStartHeight);
        const QRect desk = ScreenTwips(this);
        move(Twips::ToPixelsX(desk.x() + (desk.width() - WindowWidth()) / 2),
             Twips::ToPixelsY(desk.y() + (desk.height() - WindowHeight()) / 2));

        Scroller1->Move(0, 0, WindowWidth() - PixelsX(9), WindowHeight() - lBorder - PixelsY(1));

        ucCarTypeSelect1->LetHeight(2310);
        ucCollectionSelect1->LetHeight(2310);

        SetFrameMain();

        // Outside /dev the window stays between 800 x 600 pixels and the
        // screen's size, and its close box waits for the close timer.
        if (!m_bDev) {
            const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
            modRestrictResize::lMinTrackX = 800;
            modRestrictResize::lMinTrackY = 600;
            modRestrictResize::lMaxTrackX = s ? s->geometry().width() : QWIDGETSIZE_MAX;
            modRestrictResize::lMaxTrackY = s ? s->geometry().height() : QWIDGETSIZE_MAX;
            modRestrictResize::HookWindow(this, Twips::ToPixelsY(lBorder), tmrClose);
        }

        // The header, left menu and right border in their places, the help page
        // beside the menu.
        ucHeader1->Move(0, 0);
        ucMenuPanel1->LetTop(ucHeader1->Height());
        ucRightBorder1->LetWidth(391);
        ucRightBorder1->LetTop(ucHeader1->Height());
        PlaceHelpPage();
    } catch (...) {
    }
}

void frmMain::PlaceHelpPage() {
    ucHelpPage1->LetLeft(ucMenuPanel1->Width() + 100);
    ucHelpPage1->LetTop(ucMenuPanel1->Top() + 230);
    ucHelpPage1->LetWidth(ucRightBorder1->Left() - ucHelpPage1->Left() - PixelsX(10));
}

// ---- Layout ----------------------------------------------------------------

void frmMain::SetFrameMain() {
    QPalette pal = frameMain->palette();
    pal.setColor(QPalette::Window, VbColor(0x00CECECE));
    frameMain->setPalette(pal);
    // In the middle of the scroller, as high as the content needs.
    frameMain->Move(Whole((Scroller1->Width() - kFrameWidth) / 2.0 - 150), frameMain->Top(), kFrameWidth,
                    currHeight - lBorder - PixelsY(5));
    // The left menu and the right border run down the frame under the header.
    ucMenuPanel1->Move(ucMenuPanel1->Left(), ucMenuPanel1->Top(), 2130,
                       frameMain->Height() - ucHeader1->Height());
    ucRightBorder1->LetLeft(frameMain->Width() - ucRightBorder1->Width());
    ucRightBorder1->LetHeight(ucMenuPanel1->Height());
    Scroller1->Refresh();
}

void frmMain::FitFrameToPanel(TwipsWidget* P) {
    const float bottom = float(P->Top()) + float(P->Height()) + float(kPanelBottomRoom);
    const float room = float(Scroller1->Height()) + float(lBorder);
    currHeight = qint32(std::lround(room >= bottom ? room : bottom));
}

void frmMain::SetHeightMain() {
    bool anyVisible = false;
    for (TwipsWidget* P : std::initializer_list<TwipsWidget*>{ucProductShowPanel1, ucMainShowPanel1,
                                                              ucSearchResultsPanel1, ucHelpPage1}) {
        if (P->Visible()) {
            FitFrameToPanel(P);
            anyVisible = true;
        }
    }
    if (!anyVisible)
        currHeight = Scroller1->Height() + lBorder - 10;
    SetFrameMain();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_bLoaded)
        Resize();
}

void frmMain::Resize() {
    if (isMinimized())
        return;
    // Height below 9000 becomes 9000, width below 12000 becomes 12000. The
    // minimum size is only a hint to the window manager: a window made
    // smaller all the same (no window manager, a resize forced from outside)
    // is set back once this resize is handled. Where a window manager keeps
    // it smaller, the layout still counts with the minimum: the menu keeps
    // its place and the rest is cut at the right and bottom.
    const qint32 width = std::max(WindowWidth(), kStartWidth);
    const qint32 height = std::max(WindowHeight(), kStartHeight);
    if (width != WindowWidth() || height != WindowHeight())
        QMetaObject::invokeMethod(this, &frmMain::RestoreMinimumSize, Qt::QueuedConnection);
    Scroller1->LetHeight(height - lBorder);
    Scroller1->LetWidth(width - 75);
    SetHeightMain();
}

void frmMain::RestoreMinimumSize() {
    if (m_bLoaded && !isMinimized() && (WindowWidth() < kStartWidth || WindowHeight() < kStartHeight))
        LetWindowSize(std::max(WindowWidth(), kStartWidth), std::max(WindowHeight(), kStartHeight));
}

// ---- Reflow ----------------------------------------------------------------

void frmMain::MovePanelsUnderFilter(qint32 top) {
    for (TwipsWidget* P :
         std::initializer_list<TwipsWidget*>{ucProductShowPanel1, ucMainShowPanel1, ucSearchResultsPanel1}) {
        if (!P->Visible())
            continue;
        P->LetTop(top);
        FitFrameToPanel(P);
        SetFrameMain();
    }
}

void frmMain::ucFilter1_OnFilterOpen() {
    MovePanelsUnderFilter(ucFilter1->Top() + ucFilter1->Height());
}

void frmMain::ucFilter1_OnFilterClose() {
    MovePanelsUnderFilter(ucFilter1->Top() + kClosedFilterRow);
}

void frmMain::ucFilterCarType1_OnFilterOpen() {
    MovePanelsUnderFilter(ucFilterCarType1->Top() + ucFilterCarType1->Height());
}

void frmMain::ucFilterCarType1_OnFilterClose() {
    MovePanelsUnderFilter(ucFilterCarType1->Top() + kClosedFilterRow);
}

void frmMain::ucProductShowPanel1_SectionToggled() {
    ucProductShowPanel1->SetHeight();
    FitFrameToPanel(ucProductShowPanel1);
    SetFrameMain();
    Scroller1->LetScrollValue(1000);
}

void frmMain::ucMainShowPanel1_SectionToggled() {
    FitFrameToPanel(ucMainShowPanel1);
    SetFrameMain();
    Scroller1->LetScrollValue(1000);
}

void frmMain::ucSearchResultsPanel1_HeightChanged() {
    FitFrameToPanel(ucSearchResultsPanel1);
    SetFrameMain();
    Scroller1->LetScrollValue(1000);
}

void frmMain::ucMainShowPanel1_HeightChanged() {
    ucMainShowPanel1->setVisible(true);
    SetHeightMain();
    Scroller1->LetScrollValue(NextBackButtonClicked ? 1000 : 0);
}

void frmMain::ucMainShowPanel1_panelClose() {
    ucMainShowPanel1->setVisible(false);
    SetHeightMain();
}

// ---- Shutting down ---------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event) {
    // Unload closes the window itself; any other close request reaching here
    // is the close box without the size restriction: unload at once.
    if (!m_bUnloading && m_bLoaded) {
        m_bUnloading = true;
        UnloadSteps();
    }
    event->accept();
}

void frmMain::tmrClose_Timer() {
    tmrClose->stop();
    Unload();
}

void frmMain::ucMenuPanel1_OnExitClick() {
    Unload();
}

void frmMain::Unload() {
    if (m_bUnloading || !m_bLoaded)
        return;
    m_bUnloading = true;
    UnloadSteps();
    close();
}

void frmMain::UnloadSteps() {
    m_bLoaded = false;
    tmrClose->stop();

    if (fnJETDataLayer::bConnected())
        fnJETDataLayer::DisconnectDatabase();

    // The picture windows, the progress window and the print form; the
    // splash bears this window's caption and stays.
    ClosePictureWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w == this || !w->isWindow())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        if (w->windowTitle() != windowTitle() && w->windowTitle() != Caption())
            w->close();
    }

    // The size restriction is removed; under /dev, which has none, the event
    // loop ends.
    if (!m_bDev) {
        modRestrictResize::UnhookWindow(this);
        if (modRestrictResize::hHookedWnd == this)
            modRestrictResize::hHookedWnd = nullptr;
    } else {
        // Through the event loop: the program's own clean-up still runs.
        QCoreApplication::quit();
    }
}
