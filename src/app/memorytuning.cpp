#include "memorytuning.h"

#include <QPixmapCache>
#include <malloc.h>

void MemoryTuning::apply()
{
    // glibc's own starting value; setting it keeps it there.
    constexpr int LargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
}
