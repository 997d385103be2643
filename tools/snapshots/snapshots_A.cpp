/*
 * Builds the pictures of the link labels, header, right border, progress bar and window and the
 * left menu, each as a new top-level widget sized from twips through Twips::ToPixelsX and
 * ToPixelsY. SnapshotsA pairs each builder with its file name, and nothing is drawn here. The two
 * menu builders write a language into the one state that SnapshotMainWindow returns before they
 * construct the panel, so the language set last stays in place for any snapshot built after them.
 */
#include "snapshots.h"

#include "MainWindowState.h"
#include "Twips.h"
#include "VbColor.h"
#include "Fonts.h"
#include "ctProgessBar.h"
#include "frmProgress.h"
#include "ucHeader.h"
#include "ucLinkLabel.h"
#include "ucMenuPanel.h"
#include "ucRightBorder.h"

#include <QVBoxLayout>

namespace {
// A plain host surface of the given size in twips.
QWidget* Surface(int widthTwips, int heightTwips, quint32 color)
{
    // The palette's Window colour is painted only because auto-fill is on; the colour comes from
    // the given value through VbColor.
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, VbColor(color));
    w->setPalette(pal);
    w->resize(Twips::ToPixelsX(widthTwips), Twips::ToPixelsY(heightTwips));
    return w;
}

QWidget* LinkLabels()
{
    // Three labels are stacked at 120, 480 and 840 twips from the top of this surface.
    QWidget* host = Surface(3000, 1500, 0x8000000F);
    auto* plain = new ucLinkLabel(host);
    plain->move(Twips::ToPixelsX(120), Twips::ToPixelsY(120));

    auto* menuLink = new ucLinkLabel(host);
    // Inactive, active and hot colour all get the same grey through the member-pointer loop, so
    // this label looks alike in every state.
    for (auto set : {&ucLinkLabel::SetInactiveColor, &ucLinkLabel::SetActiveColor, &ucLinkLabel::SetHotColor})
        (menuLink->*set)(VbRGB(99, 101, 99));
    menuLink->SetBackColor(VbRGB(165, 165, 165));
    menuLink->SetFont(Fonts::Arial(9));
    menuLink->SetCaption("Product sections");
    menuLink->move(Twips::ToPixelsX(120), Twips::ToPixelsY(480));

    auto* bold = new ucLinkLabel(host);
    bold->SetBackColor(0x00E6E6E6);
    QFont f = Fonts::Arial(9, true);
    // Underline is set by hand on the font, so the picture shows the label as it looks under the
    // pointer without any pointer being there.
    f.setUnderline(true); // as while hovered
    bold->SetFont(f);
    bold->SetCaption("U41234567");
    bold->move(Twips::ToPixelsX(120), Twips::ToPixelsY(840));
    return host;
}

QWidget* Header()
{
    auto* header = new ucHeader;
    header->resize(Twips::ToPixelsX(12255), Twips::ToPixelsY(1335)); // as the main window sizes it
    header->SetHelpString("Help");
    return header;
}

QWidget* RightBorder()
{
    auto* border = new ucRightBorder;
    border->resize(Twips::ToPixelsX(391), Twips::ToPixelsY(7530));
    return border;
}

QWidget* ProgressBar()
{
    auto* bar = new ctProgessBar;
    bar->SetBackColor(0x8000000F);
    bar->SetForeColor(0x8000000F);
    // The bar is given a value of 60 out of a maximum of 100; back and fore colour get the same
    // value.
    bar->SetMax(100);
    bar->SetValue(60);
    return bar; // design size 7110 x 615
}

QWidget* ProgressWindow()
{
    auto* w = new frmProgress(QRect(0, 0, 12000, 9000));
    // Nine of 24 steps.
    w->ctProgessBar1->SetMax(24);
    w->ctProgessBar1->SetValue(9);
    return w;
}

QWidget* MenuPanel()
{
    MainWindowState& state = SnapshotMainWindow();
    // The language is written before the panel is constructed with the state's address; the
    // setters below then replace the panel's own captions.
    state.m_UserLang = "en";
    auto* menu = new ucMenuPanel(&state);
    menu->SetProductSection("Product sections");
    menu->SetCarType("Car types");
    menu->SetU4Number("U4-Number");
    menu->SetAdvancedSearch("Advanced search");
    menu->SetExit("Exit");
    menu->SetComboLanguage(1);
    menu->resize(Twips::ToPixelsX(2130), Twips::ToPixelsY(8010));
    return menu;
}

QWidget* MenuPanelGerman()
{
    MainWindowState& state = SnapshotMainWindow();
    // No caption setters follow, so the picture keeps the panel's own captions under "de"; "de"
    // also stays in the shared state for later snapshots.
    state.m_UserLang = "de";
    auto* menu = new ucMenuPanel(&state); // design captions
    return menu;                          // design size 2205 x 7530
}
} // namespace

QList<Snapshot> SnapshotsA()
{
    // Each name becomes the picture's file name.
    return {
        {"ucLinkLabel", LinkLabels},
        {"ucHeader", Header},
        {"ucRightBorder", RightBorder},
        {"ctProgessBar", ProgressBar},
        {"frmProgress", ProgressWindow},
        {"ucMenuPanel", MenuPanel},
        {"ucMenuPanel_design", MenuPanelGerman},
    };
}
