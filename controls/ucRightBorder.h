#pragma once

#include "TwipsWidget.h"

#include <QWidget>

// The narrow decorated strip at the right edge of the content frame.
class ucRightBorder : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucRightBorder(QWidget* parent = nullptr);

    // A vertical line: x, top and bottom in twips, and its colour.
    struct Line {
        int x;
        int y1;
        int y2;
        quint32 color;
    };
    // The two lines as they stand for the control's height.
    Line Line1() const;
    Line Line2() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void ResizeLayout() override { update(); }
};
