/*
 * Builds the small progress window and manages it through one static pointer shared by Instance,
 * Existing, Unload and the destructor. Instance creates the window on first use, Existing only
 * reads the pointer, and Unload or the window's own destruction clears it. The constructor places
 * the labels and the bar by twips converted to pixels. It then disables the window and centres it
 * over the main window's rectangle, which is given in twips.
 */
#include "frmProgress.h"

#include "AutoSizeLabel.h"
#include "Fonts.h"
#include "Twips.h"
#include "VbColor.h"
#include "ctProgessBar.h"

#include <QPalette>
#include <cmath>

// Instance sets this pointer, and Unload or the tracked window's destructor clears it. Existing
// therefore returns nullptr once that window is gone.
frmProgress* frmProgress::s_instance = nullptr;

frmProgress::frmProgress(const QRect& mainWindowTwips, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral(" URVO  : : :  Halvorn-Stede Accessories"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(VbRGB(240, 240, 240)));
    setPalette(pal);
    setFixedSize(Twips::ToPixelsX(4710), Twips::ToPixelsY(1125));

    Label1 = new AutoSizeLabel(this);
    Label1->setFont(Fonts::Arial(8.25));
    Label1->SetTransparent(true);
    Label1->SetCaption(QStringLiteral("Please wait"));
    Label1->move(Twips::ToPixelsX(240), Twips::ToPixelsY(180));

    ctProgessBar1 = new ctProgessBar(this);
    ctProgessBar1->setGeometry(Twips::ToPixels(240, 480, 4215, 135));
    ctProgessBar1->SetBackColor(0x8000000F);
    ctProgessBar1->SetForeColor(0x8000000F);

    Label2 = new AutoSizeLabel(this);
    Label2->setFont(Fonts::Arial(8.25));
    Label2->SetTransparent(true);
    Label2->SetAutoSize(false);
    Label2->SetAlignment(Qt::AlignHCenter);
    Label2->setGeometry(Twips::ToPixels(240, 720, 4215, 205));
    Label2->SetCaption(QStringLiteral("loading"));

    // Takes no mouse or keyboard input.
    setEnabled(false);

    // Centred over the main window, outer sizes in twips, whatever the screen edges.
    const QSize outer = frameGeometry().size();
    const double ownWidth = Twips::ToTwipsX(outer.width());
    const double ownHeight = Twips::ToTwipsY(outer.height());
    const double left = mainWindowTwips.x() + (mainWindowTwips.width() - ownWidth) / 2;
    const double top = mainWindowTwips.y() + (mainWindowTwips.height() - ownHeight) / 2;
    // Example: a main window at 0,0 sized 9000 by 6000 twips and this window at 4800 by 1500 twips
    // give left (9000-4800)/2 = 2100 and top 2250. Each is then divided by twips per pixel and
    // rounded. An empty rectangle centres the window on 0,0, so left and top come out negative.
    move(int(std::lround(left / Twips::TwipsPerPixelX())), int(std::lround(top / Twips::TwipsPerPixelY())));
}

frmProgress::~frmProgress()
{
    // The pointer is cleared only when this is the tracked window, so destroying any other
    // frmProgress leaves the single instance in place.
    if (s_instance == this)
        s_instance = nullptr;
}

frmProgress* frmProgress::Instance(const std::function<QRect()>& mainWindowTwips)
{
    if (!s_instance) {
        // The rectangle function is called only when a window is actually created; an empty
        // function gives an empty rectangle.
        s_instance = new frmProgress(mainWindowTwips ? mainWindowTwips() : QRect());
    }
    return s_instance;
}

frmProgress* frmProgress::Existing() { return s_instance; }

void frmProgress::Unload()
{
    // The pointer is cleared before delete, so the destructor's check finds it already null. When
    // no window exists, this deletes a null pointer, which does nothing.
    frmProgress* w = s_instance;
    s_instance = nullptr;
    delete w;
}
