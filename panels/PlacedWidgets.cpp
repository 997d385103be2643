/*
 * Twips-placed wrappers for the panels: a coloured frame, a label, a link, a clickable picture and
 * a one-pixel line. Each is a TwipsWidget, and label, link and picture keep their inner widget at
 * its origin. Labels and links size their placement from the shared text measurer and their font's
 * measured line height after every caption or font change, so a layout places the width it
 * computes with. The picture takes the size of its loaded image, and the line draws along its
 * longer side.
 */
#include "PlacedWidgets.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "MeasuredWidths.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"
#include "ucLinkLabel.h"

#include <QPainter>

namespace {
// One line of the font, measured in pixels and turned into twips.
int LineHeightTwips(const QFont& font) {
    return Twips::ToTwipsY(MeasuredWidths::Height(font));
}
} // namespace

PlacedFrame::PlacedFrame(QWidget* parent) : TwipsWidget(parent) {
    // Auto-fill lets the Window colour from SetBackColor paint the whole frame.
    setAutoFillBackground(true);
}

void PlacedFrame::SetBackColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

QColor PlacedFrame::BackColor() const {
    return palette().color(QPalette::Window);
}

PlacedLabel::PlacedLabel(QWidget* parent) : TwipsWidget(parent), m_label(new AutoSizeLabel(this)) {
    m_label->move(0, 0);
    // Drawn transparent, so the frame or bar behind it shows through.
    m_label->SetTransparent(true);
    // Gives the wrapper the label's own font, which FitToCaption measures with, and sizes the
    // empty label.
    SetFont(m_label->font());
}

void PlacedLabel::SetCaption(const QString& caption) {
    m_label->SetCaption(caption);
    FitToCaption();
}

QString PlacedLabel::Caption() const {
    return m_label->Caption();
}

void PlacedLabel::SetFont(const QFont& font) {
    // Both get the font: the wrapper's is used for measuring, the label's for drawing.
    setFont(font);
    m_label->setFont(font);
    FitToCaption();
}

void PlacedLabel::SetForeColor(const QColor& color) {
    m_label->SetForeColor(color);
}

QColor PlacedLabel::ForeColor() const {
    return m_label->ForeColor();
}

void PlacedLabel::SetBackColor(const QColor& color) {
    m_label->SetBackColor(color);
}

void PlacedLabel::SetTransparent(bool transparent) {
    m_label->SetTransparent(transparent);
}

void PlacedLabel::FitToCaption() {
    LetWidth(TextMeasurer::Current().Width(m_label->Caption(), font()));
    LetHeight(LineHeightTwips(font()));
}

PlacedLink::PlacedLink(QWidget* parent) : TwipsWidget(parent), m_link(new ucLinkLabel(this)) {
    m_link->move(0, 0);
    // The URL is dropped; listeners get a plain Click.
    connect(m_link, &ucLinkLabel::OnClick, this, [this](const QString&) { emit Click(); });
    FitToCaption();
}

void PlacedLink::SetCaption(const QString& caption) {
    m_link->SetCaption(caption);
    FitToCaption();
}

QString PlacedLink::Caption() const {
    return m_link->caption();
}

void PlacedLink::SetFont(const QFont& font) {
    m_link->SetFont(font);
    FitToCaption();
}

QFont PlacedLink::Font() const {
    return m_link->Font();
}

void PlacedLink::SetColors(quint32 backColor, quint32 textColor) {
    m_link->SetBackColor(backColor);
    m_link->SetInactiveColor(textColor);
    m_link->SetActiveColor(textColor);
    m_link->SetHotColor(textColor);
    m_link->SetCaption(m_link->caption()); // shows the text in the new colour at rest
}

void PlacedLink::FitToCaption() {
    LetWidth(TextMeasurer::Current().Width(m_link->caption(), m_link->Font()));
    LetHeight(LineHeightTwips(m_link->Font()));
}

PlacedPicture::PlacedPicture(const QString& resourcePath, bool clickable, QWidget* parent)
    : TwipsWidget(parent), m_picture(new ClickablePicture(this)) {
    m_picture->move(0, 0);
    m_picture->SetPicture(resourcePath);
    m_picture->SetClickable(clickable);
    connect(m_picture, &ClickablePicture::Click, this, &PlacedPicture::Click);
    // The placement takes the picture widget's pixel size, read after the resource is set and
    // turned into twips.
    Move(0, 0, Twips::ToTwipsX(m_picture->width()), Twips::ToTwipsY(m_picture->height()));
}

PlacedLine::PlacedLine(const QColor& color, Qt::PenStyle style, QWidget* parent)
    : TwipsWidget(parent), m_color(color), m_style(style) {
    // Clicks fall through to the widgets beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void PlacedLine::MoveHorizontal(int x1, int x2, int y) {
    // One pixel high in twips, running from x1 to x2.
    Move(x1, y, x2 - x1, Twips::ToTwipsY(1));
}

void PlacedLine::MoveVertical(int x, int y1, int y2) {
    Move(x, y1, Twips::ToTwipsX(1), y2 - y1);
}

void PlacedLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Width 0 is Qt's cosmetic pen, one device pixel wide; flat caps keep the line within its
    // ends.
    QPen pen(m_color, 0, m_style);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // A placement wider than tall draws along its top pixel row, otherwise down its left column; a
    // square one counts as horizontal.
    if (Width() >= Height())
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
}

void FitToCaption(WordWrapLabel* label, const QString& caption) {
    label->SetCaption(caption);
    // The height is WordWrapLabel's one-line height, whatever the font.
    label->Move(label->Left(), label->Top(), TextMeasurer::Current().Width(caption, label->font()),
                WordWrapLabel::LineHeight);
}
