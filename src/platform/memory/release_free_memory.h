#pragma once

#include <QtGlobal>

namespace kestrio {

// Gives the pages that the allocator holds free back to the system, in every
// thread's pool. glibc keeps a worker thread's freed memory mapped for that
// thread's next allocations, so after a large answer is read there the
// process would stay that much larger. Takes a few milliseconds on a large
// heap: call it on a worker thread. Does nothing where the allocator offers
// no such call.
void releaseFreeMemory();

// The same on a thread of the global pool, without waiting for it.
void releaseFreeMemoryLater();

// Makes the allocator give the free end of every thread's pool back once it
// passes a few MiB and map blocks of more than a few MiB on their own. glibc otherwise
// raises both limits after the first large block is freed (a deliveries
// answer of tens of MB), and from then on keeps a worker thread's free pool
// end mapped, which releaseFreeMemory() does not reach. Also keeps the worker
// threads to one pool between them. Call it once at the start, before other
// threads run.
void returnFreeMemoryEarly();

// Leaves regular expressions to the interpreter unless the environment asks for
// machine code (QT_ENABLE_REGEXP_JIT). The program's few patterns run a handful
// of times (an address typed in, a locale name); compiling them would map the
// compiler's code and buffers for the whole run. Call it once at the start,
// before any pattern is used.
void interpretRegularExpressions();

// Asks the system to take back the resident pages wholly inside the range, as it
// would under memory pressure: pages read from a file (data compiled into the
// program) are read again when next touched, others are swapped out, nothing is
// lost. For data read once and then rarely. Does nothing where the system offers
// no such request.
void releaseResidentPages(const void *data, qsizetype size);

// Releases (as above) the program's first segment: its headers, its symbol tables and the
// tables of its relocations, which the loader reads to link it and has applied before
// main() runs. A later symbol look-up or first call into a library reads what it needs
// again. Call it once at the start.
void releaseProgramLoadTables();

} // namespace kestrio
