/*
 * Wraps a clickable picture and a link label in twips-placed widgets and forwards their clicks.
 * PlacedLink measures its placement again after each caption or font change, so layouts see the
 * text measurer's width. FitToCaption does the same for word-wrap labels on one line.
 */
#include "PlacedControls.h"

#include "ClickablePicture.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"
#include "ucLinkLabel.h"

PlacedPicture::PlacedPicture(const QString& resourcePath, QWidget* parent)
    : TwipsWidget(parent), m_picture(new ClickablePicture(this)) {
    m_picture->SetPicture(resourcePath);
    m_picture->move(0, 0);
    connect(m_picture, &ClickablePicture::Click, this, &PlacedPicture::Click);
}

void PlacedPicture::ResizeLayout() {
    // The picture follows the placement on every resize and stays at its origin.
    m_picture->setGeometry(rect());
}

PlacedLink::PlacedLink(QWidget* parent) : TwipsWidget(parent), m_link(new ucLinkLabel(this)) {
    m_link->move(0, 0);
    connect(m_link, &ucLinkLabel::OnClick, this, &PlacedLink::OnClick);
    // Sized at creation, so a link without a caption already has a placement.
    FitToLink();
}

void PlacedLink::SetCaption(const QString& caption) {
    m_link->SetCaption(caption);
    FitToLink();
}

QString PlacedLink::Caption() const {
    return m_link->caption();
}

void PlacedLink::SetTextColor(quint32 color) {
    m_link->SetInactiveColor(color);
    m_link->SetHotColor(color);
    m_link->SetActiveColor(color);
    // The link shows its colour at rest once it re-sizes to its caption.
    m_link->SetCaption(m_link->caption());
}

void PlacedLink::SetBackColor(quint32 color) {
    m_link->SetBackColor(color);
}

void PlacedLink::SetURL(const QString& url) {
    m_link->SetURL(url);
}

void PlacedLink::SetFont(const QFont& font) {
    m_link->SetFont(font);
    FitToLink();
}

void PlacedLink::FitToLink() {
    Move(Left(), Top(), TextMeasurer::Current().Width(m_link->caption(), m_link->Font()),
         Twips::ToTwipsY(m_link->height()));
}

void FitToCaption(WordWrapLabel* label, const QString& caption) {
    label->SetCaption(caption);
    label->Move(label->Left(), label->Top(), TextMeasurer::Current().Width(caption, label->font()),
                WordWrapLabel::LineHeight);
}
