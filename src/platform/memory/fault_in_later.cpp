#include "platform/memory/fault_in_later.h"

#include <QThreadPool>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kestrio {

void faultInLater(const void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (data == nullptr || size <= 0 || pageSize <= 0)
        return;
    const auto mask = ~(static_cast<quintptr>(pageSize) - 1);
    const auto begin = reinterpret_cast<quintptr>(data) & mask;
    const auto end =
        (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(size) + quintptr(pageSize) - 1) & mask;
    // Only the page tables are filled: unlike writing to each page, the kernel leaves
    // what the other thread has written meanwhile alone. A kernel without the request
    // refuses it, and the pages are faulted in where they are written, as before.
    QThreadPool::globalInstance()->start(
        [begin, end] { madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE); });
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace kestrio
