#pragma once

// What the tests of the part-number list, the bottom menus and the results
// and level panels do as a user would, and how they read a panel's parts.

#include "TwipsWidget.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace User {

// The named child of a panel; a missing one ends the test program.
template <class T = TwipsWidget> T* Child(const QObject* panel, const QString& name) {
    T* child = panel->findChild<T*>(name);
    if (!child)
        qFatal("no widget %s", qPrintable(name));
    return child;
}

// A left click on the middle of the widget's place, delivered to whatever the
// screen shows there (the deepest child that is not hidden).
inline void ClickOn(QWidget* widget, QPoint pos = QPoint()) {
    if (pos.isNull())
        pos = widget->rect().center();
    QWidget* target = widget;
    if (QWidget* child = widget->childAt(pos)) {
        target = child;
        pos = child->mapFrom(widget, pos);
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
}

// A left click on the spot of the window where the widget stands, whatever
// lies there.
inline void ClickAtPlaceOf(QWidget* window, const QWidget* widget) {
    const QPoint pos = widget->mapTo(window, widget->rect().center());
    ClickOn(window, pos);
}

// The widget's own visibility flag, not whether its window is on screen.
inline bool Shown(const QWidget* widget) {
    return !widget->isHidden();
}

} // namespace User
