/*
 * Restricts one window's size and takes over its close box. HookWindow first unhooks any earlier
 * window, so at most one window is hooked at a time. It then sets the window's minimum and maximum
 * client size from the track limits and installs a WindowProc filter. That filter catches the
 * first Close, unhooks, and starts the close timer.
 */
#include "modRestrictResize.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace modRestrictResize {

QPointer<QWidget> hHookedWnd;
int lMinTrackX = 0;
int lMinTrackY = 0;
int lMaxTrackX = 0;
int lMaxTrackY = 0;

namespace {

// Stands in for the replaced window procedure: it sees the restricted
// window's events before the window does.
class WindowProc : public QObject {
public:
    WindowProc(QWidget* window, QTimer* timer) : m_window(window), m_timer(timer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window || event->type() != QEvent::Close || !hHookedWnd)
            return false;
        // The close request itself is consumed.
        QWidget* window = hHookedWnd;
        QPointer<QTimer> timer = m_timer;
        // Ignoring the event and returning true keeps the window open; the timer's tick unloads it
        // later.
        event->ignore();
        UnhookWindow(window);
        hHookedWnd = nullptr;
        if (timer)
            timer->start();
        return true;
    }

private:
    QWidget* m_window;
    QPointer<QTimer> m_timer;
};

QPointer<WindowProc> lpPrevWndProc; // the installed filter; null when none

} // namespace

void HookWindow(QWidget* hWnd, int captionPixels, QTimer* tmrClose) {
    if (!hWnd)
        return;
    UnhookWindow(hHookedWnd);
    hHookedWnd = hWnd;
    // Heights lose the caption: lMinTrackY 600 with a 30-pixel caption gives a client minimum of
    // 570.
    const QSize minimum(std::max(hWnd->minimumWidth(), lMinTrackX),
                        std::max(hWnd->minimumHeight(), lMinTrackY - captionPixels));
    hWnd->setMinimumSize(minimum);
    // The maximum is never set below the minimum.
    hWnd->setMaximumSize(std::max(minimum.width(), lMaxTrackX),
                         std::max(minimum.height(), lMaxTrackY - captionPixels));
    lpPrevWndProc = new WindowProc(hWnd, tmrClose);
    // As the window's child, the filter dies with the window, and lpPrevWndProc then reads null.
    lpPrevWndProc->setParent(hWnd);
    hWnd->installEventFilter(lpPrevWndProc);
}

void UnhookWindow(QWidget* hWnd) {
    if (!lpPrevWndProc)
        return;
    if (hWnd) {
        hWnd->removeEventFilter(lpPrevWndProc);
        hWnd->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Deleting later is needed because UnhookWindow runs inside the filter's own eventFilter.
    lpPrevWndProc->deleteLater();
    lpPrevWndProc = nullptr;
}

bool IsInstalled() {
    return !lpPrevWndProc.isNull();
}

} // namespace modRestrictResize
