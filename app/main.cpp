// The program entry: the application, then the start-up procedure; the
// event loop runs while a window is left. A refused start ends with status 1.

#include "Fonts.h"
#include "HeapReserve.h"
#include "PaintWorkers.h"
#include "SingleInstance.h"
#include "modGlobal.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

bool AnyWindowShown() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget() && w->isVisible())
            return true;
    }
    return false;
}

// The windows still open when the event loop ended ("/dev" leaves at once),
// before the application goes.
void DeleteWindowsLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            left.append(w);
    }
    for (const QPointer<QWidget>& w : left)
        delete w.data();
}

} // namespace

int main(int argc, char** argv) {
    // The font configuration is read while the heap is readied and the
    // application is made; the splash waits for it before its first text.
    Fonts::StartReadingConfiguration();
    // The heap the start-up fills lies in huge pages where the system has them.
    HeapReserve::Start();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("URVO"));
    // One painting worker until the main window is first painted.
    PaintWorkers::UseOne();

    int result = 0;
    {
        SingleInstance guard;
        modGlobal::Main(guard);
        if (AnyWindowShown())
            result = app.exec();
        DeleteWindowsLeft();
    }
    return modGlobal::bStartRefused ? 1 : result;
}
