#include "qtmemory.h"

#include <QPixmapCache>
#include <QtGlobal>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

void keepQtMemorySmall()
{
    // The style then paints every face anew, the same way it paints a face
    // the first time (into a pixmap, which it then draws).
    QPixmapCache::setCacheLimit(0);
#if QT_CONFIG(thread)
    // Two rather than one, so a task of the program's own on the pool never
    // holds a window's painting back. (The browser's Qt has one thread,
    // and paints on it.)
    QThreadPool::globalInstance()->setMaxThreadCount(2);
#endif
}
