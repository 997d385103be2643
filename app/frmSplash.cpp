#include "frmSplash.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "Fonts.h"
#include "ScreenPointer.h"
#include "SingleInstance.h"
#include "Twips.h"
#include "TwipsWidget.h"
#include "VbColor.h"
#include "Version.h"
#include "fnJETDataLayer.h"
#include "frmMain.h"
#include "modGlobal.h"
#include "ucMenuPanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kSplashWidth = 12000; // twips, caption included in the height
constexpr int kSplashHeight = 9000;

void Place(QWidget* w, int left, int top) {
    w->move(Twips::ToPixelsX(left), Twips::ToPixelsY(top));
}
} // namespace

frmSplash::frmSplash(const QStringList& arguments, const QString& programFolder, SingleInstance& guard,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_arguments(arguments), m_programFolder(programFolder), m_guard(guard) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("  URVO : : : Halvorn-Stede Accessories"));
    setFixedSize(Twips::ToPixelsX(kSplashWidth),
                 Twips::ToPixelsY(kSplashHeight - frmMain::kCaptionAllowance));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(0x00E6E6E6));
    setPalette(pal);
    setAutoFillBackground(true);

    Frame1 = new TwipsWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->Move(360, 0, 11280, 9015);
    QPalette framePal = Frame1->palette();
    framePal.setColor(QPalette::Window, VbColor(0x00ABABAD));
    Frame1->setPalette(framePal);
    Frame1->setAutoFillBackground(true);

    // The pictures take their own size; the entry picture shows its own
    // pointer once the program can be entered.
    Picture2 = new ClickablePicture(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetHandCursor(false);
    Picture2->SetPicture(QStringLiteral(":/urvo/splashEntry.svg"));
    Place(Picture2, 690, 2640);

    Picture1 = new ClickablePicture(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetHandCursor(false);
    Picture1->SetClickable(false);
    Picture1->SetPicture(QStringLiteral(":/urvo/splashLogo.svg"));
    Place(Picture1, 7965, 1680);

    // The first text of the program: the font configuration must be read.
    Fonts::WaitForConfiguration();
    Label1 = new AutoSizeLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fonts::Arial(11.25, true));
    Label1->SetForeColor(VbColor(0x00D8D8D8));
    Label1->SetTransparent(true);
    Label1->SetCaption(VersionLine());
    Place(Label1, 720, 5760);

    connect(Picture2, &ClickablePicture::Click, this, &frmSplash::Picture2_Click);
}

frmSplash::~frmSplash() = default;

void frmSplash::Load() {
    Screen::SetMousePointer(Screen::MousePointer::Hourglass);
    // Centred on the primary screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(px.x() + Twips::ToPixelsX((Twips::ToTwipsX(px.width()) - kSplashWidth) / 2),
         px.y() + Twips::ToPixelsY((Twips::ToTwipsY(px.height()) - kSplashHeight) / 2));
    bMainShown = false;
    m_bLoaded = true;

    // From here on a failure unloads the splash.
    try {
        // A second start ends silently.
        if (m_guard.AnotherInstanceRunning()) {
            Unload();
            return;
        }

        // The data folder, the picture folder, the language and the price country.
        const modGlobal::StartupSettings settings = modGlobal::SettleStartup(m_arguments, m_programFolder);
        modGlobal::strDataPath = settings.strDataPath;
        modGlobal::strPicturesPath = settings.strPicturesPath;

        // Painted once while the main window loads.
        show();
        QCoreApplication::processEvents();

        m_main = new frmMain;
        m_main->setAttribute(Qt::WA_DeleteOnClose);
        m_main->SetCommandLine(m_arguments);
        m_main->Context.strProgramPath = m_programFolder;
        m_main->m_UserLang = settings.m_UserLang;
        m_main->m_UserCountry = settings.m_UserCountry;

        // The main window's message boxes run their own event loops, in
        // which this window may be closed and deleted.
        const QPointer<frmSplash> alive(this);
        m_main->Load();
        if (!alive)
            return;

        // Loaded: the language list stands on the language in force and the
        // plate waits for its click. Otherwise the splash unloads.
        if (fnJETDataLayer::bConnected() && m_main) {
            m_main->ucMenuPanel1->SetComboLanguage(settings.LanguageEntry);
            Picture2->SetHandCursor(true);
            Screen::SetMousePointer(Screen::MousePointer::Default);
        } else {
            Unload();
        }
    } catch (...) {
        Unload();
    }
}

void frmSplash::Picture2_Click() {
    if (!m_main || !m_bLoaded)
        return;
    bMainShown = true;
    Screen::SetMousePointer(Screen::MousePointer::Hourglass);
    m_main->show();
    Unload();
    Screen::SetMousePointer(Screen::MousePointer::Default);
}

void frmSplash::closeEvent(QCloseEvent* event) {
    if (m_bLoaded) {
        m_bLoaded = false;
        if (!bMainShown && m_main && m_main->IsLoaded())
            m_main->Unload();
        // The program is left: nothing waits for the pointer any more.
        if (!bMainShown)
            Screen::SetMousePointer(Screen::MousePointer::Default);
    }
    event->accept();
}
