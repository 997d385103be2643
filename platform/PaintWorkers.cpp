#include "PaintWorkers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

namespace PaintWorkers {

namespace {

// The pool's count before UseOne; 0 while it has it.
int g_Saved = 0;

// Watches every paint until one in the window; the count is given back
// once that paint has ended, from the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || !m_window)
            return false;
        if (static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { Restore(); }, Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void UseOne() {
    // Nothing of the program's own runs in the global pool.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (g_Saved == 0)
        g_Saved = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
}

void RestoreAfterFirstPaint(QWidget* window) {
    if (g_Saved == 0 || !window || !QCoreApplication::instance())
        return;
    auto* watcher = new FirstPaint(window);
    // Owned by the window: a window that is never painted takes it along.
    watcher->setParent(window);
    QCoreApplication::instance()->installEventFilter(watcher);
}

void Restore() {
    if (g_Saved == 0)
        return;
    QThreadPool::globalInstance()->setMaxThreadCount(g_Saved);
    g_Saved = 0;
}

} // namespace PaintWorkers
