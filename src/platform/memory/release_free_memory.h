#pragma once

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

// Makes the allocator give the free end of every thread's pool back as it
// goes and map blocks of more than a few MiB on their own. glibc otherwise
// raises both limits after the first large block is freed (a deliveries
// answer of tens of MB), and from then on keeps a worker thread's free pool
// end mapped, which releaseFreeMemory() does not reach. Call it once at the
// start, before other threads run.
void returnFreeMemoryEarly();

} // namespace kestrio
