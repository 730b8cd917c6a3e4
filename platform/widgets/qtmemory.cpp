#include "qtmemory.h"

#include <QPixmapCache>
#include <QThreadPool>

void keepQtMemorySmall()
{
    // The style then paints every face anew, the same way it paints a face
    // the first time (into a pixmap, which it then draws).
    QPixmapCache::setCacheLimit(0);
    // Two rather than one, so a task of the program's own on the pool never
    // holds a window's painting back.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
}
