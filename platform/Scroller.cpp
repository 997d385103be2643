/*
 * Builds a layered scroll view: a viewport filling the widget, a surface inside it sized to the
 * held frame's twips extent, and a vertical bar over the viewport's right edge. UpdateRange
 * recomputes all three from the twips placement, and the bar's value shifts the surface upward
 * through PlaceSurface.
 */
#include "Scroller.h"

#include "Twips.h"
#include "VbColor.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

Scroller::Scroller(QWidget* parent)
    : TwipsWidget(parent), m_viewport(new QWidget(this)), m_surface(new QWidget(m_viewport)),
      m_bar(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("Scroller"));
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_surface->setObjectName(QStringLiteral("surface"));
    m_bar->setObjectName(QStringLiteral("VerticalBar"));
    // One step is 225 twips, 15 pixels at 96 dpi.
    m_bar->setSingleStep(Twips::ToPixelsY(225));
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { PlaceSurface(); });
    SetBackColor(0x00E6E6E6);
}

void Scroller::Hold(TwipsWidget* frame) {
    m_frame = frame;
    frame->setParent(m_surface);
    frame->setVisible(frame->Visible());
    Refresh();
}

void Scroller::SetBackColor(quint32 color) {
    QPalette pal = m_viewport->palette();
    pal.setColor(QPalette::Window, VbColor(color));
    m_viewport->setPalette(pal);
    m_viewport->setAutoFillBackground(true);
}

void Scroller::Refresh() {
    UpdateRange();
}

qint32 Scroller::ScrollValue() const {
    if (m_bar->maximum() <= 0)
        return 0;
    // Example: value 150 of maximum 600 gives 250 per mille.
    return static_cast<qint32>(std::lround(1000.0 * m_bar->value() / m_bar->maximum()));
}

void Scroller::LetScrollValue(qint32 value) {
    UpdateRange();
    const qint32 perMille = std::clamp<qint32>(value, 0, 1000);
    // With maximum 600, per mille 250 gives value 150; clamping first keeps the value within
    // 0..maximum.
    m_bar->setValue(static_cast<int>(std::lround(m_bar->maximum() * (perMille / 1000.0))));
}

void Scroller::ResizeLayout() {
    UpdateRange();
}

void Scroller::wheelEvent(QWheelEvent* event) {
    // With nothing to scroll, the ignored wheel event goes on to the parent.
    if (m_bar->maximum() <= 0) {
        event->ignore();
        return;
    }
    QApplication::sendEvent(m_bar, event);
}

void Scroller::UpdateRange() {
    const QRect own = Twips::ToPixels(0, 0, std::max(0, Width()), std::max(0, Height()));
    m_viewport->setGeometry(own);

    int contentRight = own.width();
    int contentBottom = own.height();
    if (m_frame) {
        contentRight =
            std::max(contentRight, Twips::ToPixelsX(m_frame->Left() + std::max(0, m_frame->Width())));
        contentBottom =
            std::max(contentBottom, Twips::ToPixelsY(m_frame->Top() + std::max(0, m_frame->Height())));
    }
    // Example: a scroller 3000 twips high (200 px at 96 dpi) holding a frame at Top 0 with Height
    // 4500 (300 px) gives range 100; a shorter frame gives 0 and hides the bar.
    const int range = contentBottom - own.height();

    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bar);
    m_bar->setGeometry(own.width() - barWidth, 0, barWidth, own.height());
    m_bar->setPageStep(std::max(1, own.height()));
    m_bar->setRange(0, std::max(0, range));
    m_bar->setVisible(range > 0);
    // Raised so the bar stays in front of the viewport and the surface it scrolls.
    m_bar->raise();

    m_surface->resize(contentRight, contentBottom);
    PlaceSurface();
}

void Scroller::PlaceSurface() {
    m_surface->move(0, -m_bar->value());
}
