// app_printdetail <data folder> <part number>
// Loads the main window over the data folder as the splash does, opens the
// part number as the menu's box reports it, asks the detail panel for its
// sheet as its print link does, and exits: the sheet goes to the default
// printer of the environment it runs in, through the program's own path. It
// writes nothing itself.
#include "frmMain.h"
#include "modGlobal.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    modGlobal::strDataPath = args.at(1);
    modGlobal::strPicturesPath = args.at(1) + QStringLiteral("/ProdPics/");
    frmMain window;
    window.SetCommandLine({});
    window.m_UserLang = QStringLiteral("en");
    window.Load();
    if (!window.IsLoaded())
        return 3;
    emit window.ucMenuPanel1->OnU4SearchClick(args.at(2), true);
    if (!window.ucProductShowPanel1->Visible())
        return 4;
    emit window.ucProductShowPanel1->PrintProduct();
    window.Unload();
    return 0;
}
