#pragma once

// Qt's raster painting splits a large fill, blend or image conversion into
// pieces for the application's global thread pool, which starts a thread per
// processor on first use. The screens' fills are small (at start-up only the
// scroll bars' gradients are split), and where starting a thread costs a few
// hundred microseconds, as in a virtual machine, the pieces cost more than
// they save: a start spent about 5 ms on seven threads for them.
namespace PaintWorkers {
// One worker does the pieces in turn. Called once the application is made.
void UseOne();
} // namespace PaintWorkers
