#include "memorytuning.h"

#include "framework/screen.h"
#include "framework/stage.h"

#include <QPixmapCache>
#include <QPointer>
#include <malloc.h>
#include <memory>

void MemoryTuning::apply()
{
    // glibc's own starting value; setting it keeps it there.
    constexpr int LargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
}

void MemoryTuning::releaseAfterPageChanges(Stage &stage)
{
    // The window follows its front page also when only the page's caption changes (the
    // menu's scrolls twice a second): only a new page in front is worth the trim.
    auto last = std::make_shared<QPointer<Screen>>();
    QObject::connect(&stage, &Stage::frontChanged, &stage, [&stage, last] {
        Screen *front = stage.front();
        if (front == last->data())
            return;
        *last = front;
        QMetaObject::invokeMethod(&stage, [] { malloc_trim(0); }, Qt::QueuedConnection);
    });
}
