#pragma once

class QWidget;

// Qt's raster painting splits a large fill, blend or image conversion into
// pieces for the application's global thread pool, which starts a thread per
// processor on first use. The start-up's fills are small (only the scroll
// bars' gradients are split), and where starting a thread costs a few
// hundred microseconds, as in a virtual machine, the pieces cost more than
// they save: a start spent about 5 ms on seven threads for them. A large
// picture printed or scaled later gains several times over from them, so the
// pool keeps one worker only until the main window is first painted.
namespace PaintWorkers {
// One worker does the pieces in turn. Called once the application is made.
void UseOne();
// Right after the first paint of `window` (or of any widget in it), the pool
// gets back the count it had before UseOne. Does nothing when the pool has
// it already.
void RestoreAfterFirstPaint(QWidget* window);
// The pool gets back the count it had before UseOne, at once.
void Restore();
} // namespace PaintWorkers
