#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>

namespace kestrio {

// Monotonic milliseconds for the repositories' ages; tests put a fake here.
using RepoClock = std::function<qint64()>;

[[nodiscard]] inline RepoClock steadyRepoClock()
{
    return [] {
        static QElapsedTimer timer = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return timer.elapsed();
    };
}

// True when more than limitSeconds whole seconds have passed since then
// (the elapsed time truncated to seconds must exceed the limit).
[[nodiscard]] inline bool olderThanSeconds(qint64 now, qint64 then, qint64 limitSeconds)
{
    return (now - then) / 1000 > limitSeconds;
}

} // namespace kestrio
