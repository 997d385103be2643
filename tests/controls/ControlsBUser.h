#pragma once

// What the tests of the filter, selection and advanced-search controls do as a
// user would: pick an entry in a drop-down list, click on a spot of a window,
// and read which of a control's widgets can be seen.

#include "DropDownList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace User {

// Opens the list's drop-down, moves to the entry and takes it with Enter.
inline void Pick(DropDownList* list, int index) {
    QComboBox* combo = list->Combo();
    QVERIFY2(list->isEnabled(), qPrintable(list->objectName() + QStringLiteral(" is disabled")));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// A left click on the spot of the window, delivered to whatever widget the
// window shows there (masks and hidden widgets included, as on the screen).
inline void ClickAt(QWidget* window, QPoint pos) {
    QWidget* target = window->childAt(pos);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

// A click on the middle of the widget's place, as the user aims at it.
inline void ClickOn(QWidget* window, const QWidget* widget) {
    ClickAt(window, widget->mapTo(window, widget->rect().center()));
}

// The control's own visibility flag, not whether its window is on screen.
inline bool Shown(const QWidget* widget) {
    return !widget->isHidden();
}

// The named child of a control; a missing one ends the test program.
template <class T = QWidget> T* Child(const QObject* control, const char* name) {
    T* child = control->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

// Which search pair of a filter or the advanced search can be seen: "live",
// "grey", "none", or "mixed" when the two pairs are out of step.
inline QString SearchPair(const QObject* control) {
    const bool pl = Shown(Child(control, "pctSearch")), ll = Shown(Child(control, "lblSearch"));
    const bool pg = Shown(Child(control, "pctSearchDisabled")),
               lg = Shown(Child(control, "lblSearchDisabled"));
    if (pl && ll && !pg && !lg)
        return QStringLiteral("live");
    if (!pl && !ll && pg && lg)
        return QStringLiteral("grey");
    if (!pl && !ll && !pg && !lg)
        return QStringLiteral("none");
    return QStringLiteral("mixed");
}

} // namespace User
