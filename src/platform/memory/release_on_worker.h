#pragma once

#include <QThreadPool>

#include <memory>
#include <utility>

namespace kestrio {

// Drops `value` on a thread of the global pool. When it holds the last
// reference to a long list of shared records, the list and its records'
// counts are released there instead of on the UI thread. Its parts must be
// safe to release on another thread (implicitly shared, atomic counts).
template <typename T> void releaseOnWorker(T value)
{
    // Moved in, so the pool's copy of the task is the only owner.
    QThreadPool::globalInstance()->start(
        [held = std::make_shared<T>(std::move(value))]() mutable { held.reset(); });
}

} // namespace kestrio
