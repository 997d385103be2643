#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

// The main window's size restriction: while installed, the window cannot be
// made smaller than lMinTrackX x lMinTrackY nor larger than lMaxTrackX x
// lMaxTrackY pixels (the whole window, caption included), and its close box
// is taken over: the first close request removes the restriction and starts
// the window's close timer instead of closing it.
//
// The limits are the window's minimum and maximum sizes, hints for the window
// manager; nothing is resized from inside a resize. A window made smaller
// all the same is set back by the main window's own resize rule.
namespace modRestrictResize {

extern QPointer<QWidget> hHookedWnd; // the restricted window; null when none
extern int lMinTrackX;
extern int lMinTrackY;
extern int lMaxTrackX;
extern int lMaxTrackY;

// captionPixels: the part of the window's height that lies outside its
// client area (the window's client size is what Qt sizes). tmrClose: the
// one-shot timer whose tick unloads the window.
void HookWindow(QWidget* hWnd, int captionPixels, QTimer* tmrClose);
// Removes the restriction; nothing when none is installed, so a second call
// is harmless. The window's minimum size stays.
void UnhookWindow(QWidget* hWnd);
// True while the restriction is installed on some window.
bool IsInstalled();

} // namespace modRestrictResize
