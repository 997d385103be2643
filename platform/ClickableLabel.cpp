/*
 * Turns a left-button press and release on the label into one Click(), and keeps AutoSizeLabel's
 * drawing and sizing.
 */
#include "ClickableLabel.h"

#include "HandCursor.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent) : AutoSizeLabel(parent) {
    setCursor(HandCursor());
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press and release of the pair already made the click.
    m_pressed = false;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    // Cleared before the signal, so each press gives at most one Click, and a release outside the
    // label gives none.
    m_pressed = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit Click();
}
