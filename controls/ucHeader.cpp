/*
 * Draws the top strip of the main window: a background fill with the header picture at its
 * top-left corner, and a help link on the black area. The link's inactive, active and hot colours
 * are the same grey, so hovering or pressing it changes only its underline. A click on the link is
 * forwarded as a parameterless OnHelpClick. SetHelpString keeps the link's right edge at 8200
 * twips as its text and width change.
 */
#include "ucHeader.h"

#include "ClickablePicture.h"
#include "Fonts.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucLinkLabel.h"

#include <QPainter>

namespace {
constexpr int kHelpRightEdge = 8200; // twips
}

ucHeader::ucHeader(QWidget* parent)
    : TwipsWidget(parent)
    , m_picture(ClickablePicture::LoadPicture(QStringLiteral(":/urvo/header.svg")))
    , ucLinkLabelHelp(new ucLinkLabel(this))
{
    Move(0, 0, 9300, 2070);

    const quint32 grey = VbRGB(233, 233, 233);
    ucLinkLabelHelp->SetInactiveColor(grey);
    ucLinkLabelHelp->SetActiveColor(grey);
    ucLinkLabelHelp->SetHotColor(grey);
    ucLinkLabelHelp->SetBackColor(VbRGB(0, 0, 0));
    ucLinkLabelHelp->SetFont(Fonts::Arial(9));
    ucLinkLabelHelp->SetCaption(QStringLiteral("Help"));
    ucLinkLabelHelp->move(Twips::ToPixelsX(7800), Twips::ToPixelsY(1090));

    // The link's URL is not passed on.
    connect(ucLinkLabelHelp, &ucLinkLabel::OnClick, this, [this](const QString&) { emit OnHelpClick(); });
}

void ucHeader::SetHelpString(const QString& val)
{
    // The caption re-sizes the link first; the new left follows from the new width.
    ucLinkLabelHelp->SetCaption(val);
    // Example: a caption that makes the link 600 twips wide gives a left of 7600, so the right
    // edge stays at 8200.
    const int left = kHelpRightEdge - Twips::ToTwipsX(ucLinkLabelHelp->width());
    ucLinkLabelHelp->move(Twips::ToPixelsX(left), ucLinkLabelHelp->y());
}

void ucHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor(0x8000000F));
    p.drawPixmap(0, 0, m_picture);
}
