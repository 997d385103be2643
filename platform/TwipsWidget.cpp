/*
 * Stores the twips placement as the source of truth and pushes it to the pixel geometry through
 * Apply after each change; ResizeLayout runs synchronously after any size change.
 */
#include "TwipsWidget.h"

#include "Twips.h"

#include <algorithm>

TwipsWidget::TwipsWidget(QWidget* parent) : QWidget(parent) {
    // Applies the zero rectangle so a new widget's pixel geometry matches its stored placement.
    Apply();
}

void TwipsWidget::setVisible(bool visible) {
    m_visible = visible;
    QWidget::setVisible(visible);
}

void TwipsWidget::LetLeft(int twips) {
    Move(twips, m_top, m_width, m_height);
}

void TwipsWidget::LetTop(int twips) {
    Move(m_left, twips, m_width, m_height);
}

void TwipsWidget::LetWidth(int twips) {
    Move(m_left, m_top, twips, m_height);
}

void TwipsWidget::LetHeight(int twips) {
    Move(m_left, m_top, m_width, twips);
}

void TwipsWidget::Move(int left, int top, int width, int height) {
    const bool resized = width != m_width || height != m_height;
    const bool moved = left != m_left || top != m_top;
    // Setting the same rectangle again neither reapplies the geometry nor runs ResizeLayout.
    if (!resized && !moved)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    Apply();
    if (resized)
        ResizeLayout();
}

void TwipsWidget::Apply() {
    const QRect r = Twips::ToPixels(m_left, m_top, std::max(0, m_width), std::max(0, m_height));
    setGeometry(r);
}
