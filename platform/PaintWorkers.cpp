#include "PaintWorkers.h"

#include <QThreadPool>

namespace PaintWorkers {

void UseOne()
{
    // Nothing of the program's own runs in the global pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace PaintWorkers
