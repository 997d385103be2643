/*
 * Builds a link from a filled backing widget carrying a transparent auto-sizing label, and keeps
 * the outer widget fixed to the label's size. Hover, press and release are handled in an event
 * filter on the label, which moves the text colour among the inactive, active and hot colours.
 * While hovered, a 100 ms timer polls the pointer until it leaves, then restores the inactive
 * colour and drops the underline. A left press followed by a left release inside the label emits
 * OnClick with the URL. The properties can be loaded from and stored to a PropertyBag.
 */
#include "ucLinkLabel.h"

#include "AutoSizeLabel.h"
#include "Fonts.h"
#include "HandCursor.h"
#include "Twips.h"
#include "VbColor.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

ucLinkLabel::ucLinkLabel(QWidget* parent)
    : QWidget(parent)
    , Picture1(new QWidget(this))
    , Label1(new AutoSizeLabel(Picture1))
    , Timer1(new QTimer(this))
{
    // Picture1 supplies the back colour; the label over it is transparent so that colour shows
    // through.
    Picture1->setAutoFillBackground(true);
    Picture1->move(0, 0);
    Label1->SetTransparent(true);
    Label1->setFont(Fonts::Default());
    Label1->setMouseTracking(true);
    // Mouse tracking lets moves with no button held reach the filter, which watches the label
    // rather than the outer widget.
    Label1->installEventFilter(this);
    setCursor(HandCursor());
    connect(Timer1, &QTimer::timeout, this, &ucLinkLabel::Timer1_Timer);

    // Pushes the default back colour into the palette; the member initialiser alone only stores
    // the number.
    SetBackColor(m_BackColor);
    Label1->SetCaption(QStringLiteral("LinkLabel"));
    AdjustSize();
}

void ucLinkLabel::SetCaption(const QString& caption)
{
    Label1->SetCaption(caption);
    AdjustSize();
}

QString ucLinkLabel::caption() const { return Label1->Caption(); }

void ucLinkLabel::SetURL(const QString& url) { m_URL = url; }

QString ucLinkLabel::URL() const { return m_URL; }

void ucLinkLabel::SetBackColor(quint32 color)
{
    m_BackColor = color;
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, VbColor(color));
    Picture1->setPalette(pal);
}

quint32 ucLinkLabel::BackColor() const { return m_BackColor; }
void ucLinkLabel::SetInactiveColor(quint32 color) { m_InactiveColor = color; }
quint32 ucLinkLabel::InactiveColor() const { return m_InactiveColor; }
void ucLinkLabel::SetHotColor(quint32 color) { m_HotColor = color; }
quint32 ucLinkLabel::HotColor() const { return m_HotColor; }
void ucLinkLabel::SetActiveColor(quint32 color) { m_ActiveColor = color; }
quint32 ucLinkLabel::ActiveColor() const { return m_ActiveColor; }

void ucLinkLabel::SetFont(const QFont& font)
{
    Label1->setFont(font);
    AdjustSize();
}

// The text's font: the hover underline shows in it too.
QFont ucLinkLabel::Font() const { return Label1->font(); }

void ucLinkLabel::ReadProperties(const PropertyBag& bag)
{
    // A missing property falls back to the given default. A colour is assigned only when
    // ReadColorProperty reports success, so a failed read keeps the current value.
    Label1->SetCaption(bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("LinkButton")).toString());
    m_URL = bag.ReadProperty(QStringLiteral("URL"), QString()).toString();
    quint32 color = 0;
    if (ReadColorProperty(bag, QStringLiteral("ActiveColor"), 0x00FF0000, &color))
        m_ActiveColor = color;
    if (ReadColorProperty(bag, QStringLiteral("HotColor"), 0x000000FF, &color))
        m_HotColor = color;
    if (ReadColorProperty(bag, QStringLiteral("InactiveColor"), 0, &color))
        m_InactiveColor = color;
    if (ReadColorProperty(bag, QStringLiteral("BackColor"), 0x8000000F, &color))
        SetBackColor(color);
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"), Label1->font());
    // A stored value that cannot convert to a font keeps the current font.
    Label1->setFont(font.canConvert<QFont>() ? font.value<QFont>() : Label1->font());
    AdjustSize();
}

void ucLinkLabel::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Caption"), caption());
    bag.WriteProperty(QStringLiteral("URL"), m_URL);
    bag.WriteProperty(QStringLiteral("ActiveColor"), QVariant::fromValue<quint32>(m_ActiveColor));
    bag.WriteProperty(QStringLiteral("HotColor"), QVariant::fromValue<quint32>(m_HotColor));
    bag.WriteProperty(QStringLiteral("InactiveColor"), QVariant::fromValue<quint32>(m_InactiveColor));
    bag.WriteProperty(QStringLiteral("BackColor"), QVariant::fromValue<quint32>(m_BackColor));
    bag.WriteProperty(QStringLiteral("Font"), Label1->font());
}

bool ucLinkLabel::IsWatchingPointer() const { return Timer1->isActive(); }

void ucLinkLabel::SetTextColor(quint32 color)
{
    m_textColor = color;
    Label1->SetForeColor(VbColor(color));
}

void ucLinkLabel::AdjustSize()
{
    // Guards against re-entry, since setFixedSize can raise resizeEvent, which calls AdjustSize
    // again.
    if (m_adjusting)
        return;
    m_adjusting = true;
    Label1->move(0, 0);
    // Each re-size puts the text back in the inactive colour.
    SetTextColor(m_InactiveColor);
    Picture1->setGeometry(0, 0, Label1->width(), Label1->height());
    // Fixed, so that a size a host gives is replaced at once, shown or not.
    setFixedSize(Label1->size());
    m_adjusting = false;
}

void ucLinkLabel::resizeEvent(QResizeEvent*)
{
    // A size given from outside is replaced at once by the text's size.
    AdjustSize();
}

void ucLinkLabel::Timer1_Timer()
{
    const QPoint p = Picture1->mapFromGlobal(QCursor::pos());
    // The pointer is converted to twips and compared with the backing widget's size in twips. The
    // bounds are inclusive, so a pointer exactly on the right or bottom edge still counts as
    // inside and keeps the hover.
    const long x = std::lround(p.x() * Twips::TwipsPerPixelX());
    const long y = std::lround(p.y() * Twips::TwipsPerPixelY());
    const long w = Twips::ToTwipsX(Picture1->width());
    const long h = Twips::ToTwipsY(Picture1->height());
    if (x >= 0 && x <= w && y >= 0 && y <= h)
        return;
    SetTextColor(m_InactiveColor);
    Label1->SetUnderline(false);
    Timer1->stop();
}

bool ucLinkLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Label1)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Only a link in the inactive colour starts the hover, so moves while it is active or hot
        // change nothing. When the inactive and active colours are equal, as in the header and
        // menu links, this check stays true, and each move re-sets the same colour and restarts
        // the timer.
        if (Label1->rect().contains(me->position().toPoint()) && m_textColor == m_InactiveColor) {
            SetTextColor(m_ActiveColor);
            Label1->SetUnderline(true);
            Timer1->start(100);
        }
        return true;
    }
    // Any button gives the hot look, but only the left button arms the click.
    case QEvent::MouseButtonPress: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton)
            m_pressed = true;
        if (m_textColor == m_ActiveColor) {
            SetTextColor(m_HotColor);
            Label1->repaint();
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The first click of the pair was the click; the second is none.
        m_pressed = false;
        if (m_textColor == m_ActiveColor) {
            SetTextColor(m_HotColor);
            Label1->repaint();
        }
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (m_textColor == m_HotColor) {
            SetTextColor(m_ActiveColor);
            Label1->repaint();
        }
        // A click needs the left button, an earlier left press that was not cancelled by a double
        // click, and a release inside the label; releasing outside the label cancels it.
        const bool click = me->button() == Qt::LeftButton && m_pressed
            && Label1->rect().contains(me->position().toPoint());
        if (me->button() == Qt::LeftButton)
            m_pressed = false;
        if (click) {
            const QString url = m_URL;
            emit OnClick(url); // last: the host's handler may change or delete this link
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
