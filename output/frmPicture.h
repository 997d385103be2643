#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

class ImageView;
class PlacedFrame;
class TabControl;
class ucMenuUnterClose;

// The picture window: one picture of a product or of a hierarchy level at its
// natural size, centred on a light grey backdrop inside a single tab, with a
// close bar at the tab's foot. No zoom, no scrolling; every resize centres
// the picture again. The opener sets the window's caption, calls
// SetCloseButtonCaption, SetCaption and LoadPicture, then shows the window
// modeless. The window deletes itself when it is closed, by its close bar or
// its close box.
//
// Lengths are twips. The window's Width and Height are its outer size: the
// client area and the allowance for the frame and the caption.
class frmPicture : public QWidget {
    Q_OBJECT
public:
    // The frame's share of the outer size.
    static constexpr qint32 kBorderAllowance = 120;
    static constexpr qint32 kCaptionAllowance = 360;
    // The smallest window in the normal state.
    static constexpr qint32 kMinWidth = 3520;
    static constexpr qint32 kMinHeight = 2400;

    // The picture folder, always ending in "/".
    explicit frmPicture(const QString& strPicturesPath, QWidget* parent = nullptr);

    // Shows the picture file Path of the picture folder (the name as given,
    // no path cut off), or the folder's placeholder "dummy".
    void LoadPicture(const QString& Path);
    void SetCloseButtonCaption(const QString& nval);
    // The caption of the window's only tab; the window's own caption is the
    // opener's.
    void SetCaption(const QString& nval);

    qint32 WindowWidth() const;
    qint32 WindowHeight() const;
    void LetWindowSize(qint32 width, qint32 height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool NormalState() const;
    void Form_Resize();
    void LayoutPass();
    void ApplyMinimumSize();

    QString m_strPicturesPath;
    bool m_Loaded = false;

    TabControl* SSActiveTabs1;
    PlacedFrame* Frame2;
    ImageView* LEAD1;
    ucMenuUnterClose* ucMenuUnterClose1;
};
