/*
 * Builds the picture window from twips-placed widgets: a tab control with one page, a grey frame
 * on that page holding the image view, and the close bar laid on the tab control itself.
 * WindowWidth and WindowHeight add the frame and caption allowances to the client size, and
 * LetWindowSize takes them off again before resizing. LayoutPass works out every child's box from
 * the outer size, top down. Resize events run Form_Resize only once m_Loaded is set, at the end of
 * the constructor and after its own layout pass.
 */
#include "frmPicture.h"

#include "ImageView.h"
#include "LoadPictureIntoView.h"
#include "PlacedWidgets.h"
#include "TabControl.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucMenuUnterClose.h"

#include <QEvent>
#include <QResizeEvent>

namespace {
// Colour values in the form VbColor takes: the window's backdrop and the frame's face.
constexpr quint32 kFormBack = 0x00CECECE;
constexpr quint32 kFace = 0x00F0F0F0;
// The outer size on load in the normal state, well above the 3520 by 2400 minimum.
constexpr qint32 kLoadWidth = 12000;
constexpr qint32 kLoadHeight = 9120;
} // namespace

frmPicture::frmPicture(const QString& strPicturesPath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_strPicturesPath(strPicturesPath) {
    setObjectName(QStringLiteral("frmPicture"));
    // The close bar's close() and the close box both free the window, so the opener must not use
    // its pointer after either.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(kFormBack));
    setPalette(pal);

    SSActiveTabs1 = new TabControl(this);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    // The page starts with an empty caption; SetCaption names it later as tab 1.
    QWidget* SSActiveTabPanel1 = SSActiveTabs1->AddTab(QString());

    Frame2 = new PlacedFrame(SSActiveTabPanel1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->SetBackColor(VbColor(kFace));

    LEAD1 = new ImageView(Frame2);
    LEAD1->setObjectName(QStringLiteral("LEAD1"));
    // Kept hidden until a picture is loaded; LoadPicture and Form_Resize show it.
    LEAD1->hide();

    // On the tab control itself, over the foot of the tab's page.
    ucMenuUnterClose1 = new ucMenuUnterClose(SSActiveTabs1);
    ucMenuUnterClose1->setObjectName(QStringLiteral("ucMenuUnterClose1"));
    // Raised above the tab control's other children, whose page it overlaps at the foot.
    ucMenuUnterClose1->raise();
    connect(ucMenuUnterClose1, &ucMenuUnterClose::ClosePanel, this, &QWidget::close);

    // Load.
    if (NormalState())
        LetWindowSize(kLoadWidth, kLoadHeight);
    // Load lays out once by hand and only then sets m_Loaded. From then on each resize lays out
    // and centres the picture again through Form_Resize.
    ApplyMinimumSize();
    LayoutPass();
    m_Loaded = true;
}

qint32 frmPicture::WindowWidth() const {
    // Example: a client area 800 pixels wide at 15 twips per pixel gives 12000 + 120 = 12120
    // twips.
    return Twips::ToTwipsX(width()) + kBorderAllowance;
}

qint32 frmPicture::WindowHeight() const {
    return Twips::ToTwipsY(height()) + kCaptionAllowance;
}

void frmPicture::LetWindowSize(qint32 width, qint32 height) {
    // The inverse of WindowWidth and WindowHeight: the load size 12000 by 9120 becomes a client
    // area of 11880 by 8760 twips before it is turned into pixels.
    resize(Twips::ToPixelsX(width - kBorderAllowance), Twips::ToPixelsY(height - kCaptionAllowance));
}

bool frmPicture::NormalState() const {
    // Minimised, maximised and full screen all count as not normal.
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The smallest size holds in the normal state only; the window system is
// told of it, so that a drag stops there.
void frmPicture::ApplyMinimumSize() {
    if (NormalState())
        setMinimumSize(Twips::ToPixelsX(kMinWidth - kBorderAllowance),
                       Twips::ToPixelsY(kMinHeight - kCaptionAllowance));
    else
        setMinimumSize(0, 0);
}

void frmPicture::LayoutPass() {
    const qint32 W = WindowWidth();
    const qint32 H = WindowHeight();
    // The tab control sits 100 twips in from the left and top, with the outer size less 300 across
    // and 600 down. When that is not positive, the control keeps its present size. Example: 12000
    // by 9120 gives 11700 by 8520.
    SSActiveTabs1->Move(100, 100, W - 300 > 0 ? W - 300 : SSActiveTabs1->Width(),
                        H - 600 > 0 ? H - 600 : SSActiveTabs1->Height());
    // The frame fills the tab page, and the close bar spans the tab control 40 twips in from each
    // side and 300 above its foot.
    Frame2->Move(0, 0, SSActiveTabs1->Width(), SSActiveTabs1->Height());
    ucMenuUnterClose1->Move(40, SSActiveTabs1->Height() - 300, SSActiveTabs1->Width() - 80,
                            ucMenuUnterClose1->Height());
    // The view is the frame less 100 at the left and top, 300 across and 800 down;
    // CentrePictureInView centres within this box.
    LEAD1->Move(100, 100, Frame2->Width() - 300, Frame2->Height() - 800);
}

void frmPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Skips the resize events that come before the constructor's first layout pass.
    if (m_Loaded)
        Form_Resize();
}

void frmPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        ApplyMinimumSize();
    QWidget::changeEvent(event);
}

void frmPicture::Form_Resize() {
    // Hidden while the window may be grown and laid out again, and shown only after the picture is
    // centred in its new box.
    LEAD1->hide();
    if (NormalState() && (WindowHeight() < kMinHeight || WindowWidth() < kMinWidth))
        LetWindowSize(qMax(WindowWidth(), kMinWidth), qMax(WindowHeight(), kMinHeight));
    LayoutPass();
    CentrePictureInView(LEAD1);
    LEAD1->show();
}

void frmPicture::LoadPicture(const QString& Path) {
    QString name = Path;
    // With shorten false the name stays as given; after a failed load the view is not shown.
    if (!LoadPictureIntoView(LEAD1, name, false, std::nullopt, m_strPicturesPath))
        return;
    LEAD1->show();
}

void frmPicture::SetCloseButtonCaption(const QString& nval) {
    ucMenuUnterClose1->SetCloseButtonCaption(nval);
}

void frmPicture::SetCaption(const QString& nval) {
    // The window's only tab, addressed as 1.
    SSActiveTabs1->SetTabCaption(1, nval);
}
