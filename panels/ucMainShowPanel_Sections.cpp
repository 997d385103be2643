// The level panel's picture and description sections.

#include "ucMainShowPanel.h"

#include "ImageView.h"
#include "LineBreaks.h"
#include "LoadPictureIntoView.h"
#include "PlacedWidgets.h"
#include "WordWrapLabel.h"

namespace {
constexpr int kLineHeight = WordWrapLabel::LineHeight;
constexpr int kRowLeft = 240;
} // namespace

// ---- Picture section ----------------------------------------------------------

void ucMainShowPanel::SetPicturePath(const QString& nval) {
    m_PicturePath = nval;
    // The section opens only while the shared flag is set; otherwise the path is kept and
    // PictureOpen uses it later.
    if (m_Context->bShowPictures)
        PictureOpen();
}

void ucMainShowPanel::PictureOpen() {
    // Setting the shared flag makes panels built later open their picture too.
    m_Context->bShowPictures = true;
    pctPictureMinus->show();
    pctPicturePlus->hide();
    bPictureOpen = true;

    // The view sits 240 from the left and 270 below the picture heading, 5000 by 3500. If the load
    // fails, the flags and signs are already switched, but nothing is moved and no signal is sent.
    if (!LoadPictureIntoView(LEAD1, m_PicturePath, true, QRect(kRowLeft, lblPicture->Top() + 270, 5000, 3500),
                             m_Context->strPicturesPath))
        return;
    // The description section exists only at level 4; its heading moves to 150 below the bottom of
    // the picture.
    if (m_Mode == 4) {
        PlaceDescriptionHeading(LEAD1->Top() + LEAD1->Height() + 150);
        lblDescriptionVisible->LetTop(lblDescription->Top() + 300);
    }
    // The menus and the panel height are worked out again only after the sections have moved, so
    // they follow the new layout.
    SetCloseMenu();
    SetFullMenu();
    SetHeight();
    LEAD1->show();
    emit pctPicturePlusClick();
}

void ucMainShowPanel::PictureClose() {
    m_Context->bShowPictures = false;
    pctPictureMinus->hide();
    pctPicturePlus->show();
    bPictureOpen = false;
    LEAD1->hide();
    // With no picture, the description heading moves up to 500 below the picture heading.
    PlaceDescriptionHeading(lblPicture->Top() + 500);
    lblDescriptionVisible->LetTop(lblDescription->Top() + 300);
    SetCloseMenu();
    SetFullMenu();
    SetHeight();
    emit pctPictureMinusClick();
}

void ucMainShowPanel::PictureClick() {
    QString title;
    // The title is the stored value of the row for the level shown; any other mode sends an empty
    // title.
    switch (m_Mode) {
    case 1:
        title = m_ProductSectionValue;
        break;
    case 2:
        title = m_ProductGroupValue;
        break;
    case 3:
        title = m_PartFamilyValue;
        break;
    case 4:
        title = m_RangeGroupValue;
        break;
    default:
        break;
    }
    emit OnPicClick(m_PicturePath, title);
}

// ---- Description section --------------------------------------------------------

void ucMainShowPanel::SetDescription(const QString& nval) {
    m_Description = nval;
    if (m_Context->bShowDescriptions) {
        DescriptionOpen();
        // An empty text opens no section: the panel is laid out as closed.
        if (!m_Description.isEmpty())
            return;
    }
    // This is reached when descriptions are off or the text is empty, so the panel is laid out
    // with the section closed.
    SetCloseMenu();
    SetFullMenu();
    SetHeight();
}

void ucMainShowPanel::DescriptionOpen() {
    m_Context->bShowDescriptions = true;
    pctDescriptionMinus->show();
    pctDescriptionPlus->hide();
    // An empty description only switches the flag and the signs; there is no layout and no signal.
    if (m_Description.isEmpty())
        return;
    lblDescriptionVisible->LetTop(lblDescription->Top() + 300);
    const QString text = DoubleAmpersands(m_Description);
    const int n = CountLineBreaks(text, lblDescriptionVisible->Width(), m_Font);
    lblDescriptionVisible->SetCaption(text);
    // The height is one line plus one per break, e.g. 2 breaks give 3 line heights.
    lblDescriptionVisible->LetHeight(kLineHeight + kLineHeight * n);
    lblDescriptionVisible->show();
    lDescriptionLines = n;
    SetCloseMenu();
    SetFullMenu();
    SetHeight();
    emit pctDescriptionPlusClick();
}

void ucMainShowPanel::DescriptionClose() {
    m_Context->bShowDescriptions = false;
    pctDescriptionMinus->hide();
    pctDescriptionPlus->show();
    // With no text nothing was shown, so nothing is hidden, laid out again or signalled.
    if (m_Description.isEmpty())
        return;
    lblDescriptionVisible->hide();
    SetCloseMenu();
    SetFullMenu();
    SetHeight();
    emit pctDescriptionMinusClick();
}
