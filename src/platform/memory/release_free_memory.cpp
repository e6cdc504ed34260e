#include "platform/memory/release_free_memory.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrio {

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnFreeMemoryEarly()
{
#if defined(__GLIBC__)
    // Blocks up to this size are reused from the pools: the chunks of a
    // decoded answer and the item lists stay there, an answer's body does not.
    constexpr int kMappedAbove = 4 * 1024 * 1024;
    constexpr int kReturnedAbove = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedAbove);
    mallopt(M_TRIM_THRESHOLD, kReturnedAbove);
#endif
}

void releaseFreeMemoryLater()
{
    QThreadPool::globalInstance()->start([] { releaseFreeMemory(); });
}

} // namespace kestrio
