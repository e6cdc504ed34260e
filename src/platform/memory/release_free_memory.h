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

} // namespace kestrio
