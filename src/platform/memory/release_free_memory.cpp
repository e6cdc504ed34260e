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

void releaseFreeMemoryLater()
{
    QThreadPool::globalInstance()->start([] { releaseFreeMemory(); });
}

} // namespace kestrio
