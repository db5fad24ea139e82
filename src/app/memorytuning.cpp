#include "memorytuning.h"

#include <malloc.h>

void MemoryTuning::returnLargeBlocksAtOnce()
{
    // glibc's own starting value; setting it keeps it there.
    constexpr int LargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}
