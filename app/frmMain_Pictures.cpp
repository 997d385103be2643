// The picture windows of the main window: one per click on the picture of the
// level panel or of the product detail panel.

#include "frmMain.h"

#include "frmPicture.h"
#include "ucMainShowPanel.h"
#include "ucProductShowPanel.h"

void frmMain::ConnectPictures() {
    connect(ucMainShowPanel1, &ucMainShowPanel::OnPicClick, this, &frmMain::ucMainShowPanel1_OnPicClick);
    connect(ucProductShowPanel1, &ucProductShowPanel::OnPicClick, this,
            &frmMain::ucProductShowPanel1_OnPicClick);
}

void frmMain::ucMainShowPanel1_OnPicClick(const QString& picturePath, const QString& Title) {
    OpenPictureWindow(picturePath, Title);
}

void frmMain::ucProductShowPanel1_OnPicClick(const QString& picturePath, const QString& Title) {
    OpenPictureWindow(picturePath, Title);
}

// Every click opens one more window; those opened before stay open. The
// window is filled before it is shown, and shown modeless.
void frmMain::OpenPictureWindow(const QString& picturePath, const QString& Title) {
    // The placeholder has no window of its own.
    if (picturePath == QLatin1String("dummy"))
        return;
    auto* window = new frmPicture(Context.strPicturesPath, this);
    m_PictureWindows.removeAll(nullptr);
    m_PictureWindows.append(window);
    window->setWindowTitle(QStringLiteral("  URVO-") + strDetailView + QLatin1Char('-') + Title);
    window->SetCloseButtonCaption(strClose);
    window->SetCaption(strDetailView);
    window->LoadPicture(picturePath);
    window->show();
}

void frmMain::ClosePictureWindows() {
    const QList<QPointer<frmPicture>> windows = m_PictureWindows;
    m_PictureWindows.clear();
    for (const QPointer<frmPicture>& window : windows)
        if (window)
            window->close();
}
