#include "platform/memory/release_free_memory.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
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
    // A free pool end is kept up to this size: a search on tens of thousands
    // of items makes and drops lists of several hundred KB per key, and a
    // pool end given back at each key is paged in again at the next.
    // releaseFreeMemory() still returns it after a delivery.
    constexpr int kReturnedAbove = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedAbove);
    mallopt(M_TRIM_THRESHOLD, kReturnedAbove);
    // One pool for this thread and one that the worker threads share. With a pool
    // per worker, the temporaries of a delivery's decoding and building stayed
    // free but resident in their pools whenever the last of them went after the
    // trim that follows a delivery: now and then some 12 MB after 50,000 items.
    constexpr int kPools = 2;
    mallopt(M_ARENA_MAX, kPools);
#endif
}

void interpretRegularExpressions()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
}

void releaseResidentPages(const void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_PAGEOUT)
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (data == nullptr || size <= 0 || pageSize <= 0)
        return;
    const auto mask = ~(static_cast<quintptr>(pageSize) - 1);
    const auto begin = (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(pageSize) - 1) & mask;
    const auto end = (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(size)) & mask;
    // Not MADV_DONTNEED: on memory that is not a file's it would throw the contents away.
    // A kernel without MADV_PAGEOUT refuses it, and nothing changes.
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_PAGEOUT);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

void releaseProgramLoadTables()
{
#if defined(Q_OS_LINUX)
    // The loader lists the program first. Where its first segment also holds code or
    // written data (linked without separate code), that segment is in use: left alone.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &header = info->dlpi_phdr[i];
                if (header.p_type == PT_LOAD && header.p_offset == 0 && !(header.p_flags & (PF_W | PF_X))) {
                    releaseResidentPages(reinterpret_cast<const void *>(info->dlpi_addr + header.p_vaddr),
                                         static_cast<qsizetype>(header.p_filesz));
                }
            }
            return 1;
        },
        nullptr);
#endif
}

void releaseFreeMemoryLater()
{
    QThreadPool::globalInstance()->start([] { releaseFreeMemory(); });
}

} // namespace kestrio
