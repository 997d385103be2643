#pragma once

#include "AutoSizeLabel.h"

// A single-line caption that acts like a clickable picture: it shows the hand
// pointer and reports a left-button release over itself as Click(). A double
// click is one click, not two.
class ClickableLabel : public AutoSizeLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
