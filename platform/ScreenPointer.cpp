/*
 * Keeps the pointer as one flag and sets or restores a single Qt override cursor only when the
 * flag flips.
 */
#include "ScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_hourglass = false;
}

namespace Screen {

void SetMousePointer(MousePointer pointer) {
    const bool hourglass = pointer == MousePointer::Hourglass;
    // A repeat of the current pointer returns here, so repeated hourglass requests push nothing
    // more.
    if (hourglass == g_hourglass)
        return;
    g_hourglass = hourglass;
    if (!QGuiApplication::instance())
        return;
    if (hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

MousePointer GetMousePointer() {
    return g_hourglass ? MousePointer::Hourglass : MousePointer::Default;
}

} // namespace Screen
