#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace kestrio::bench {

// Runs the event loop until done() holds or the time is up.
template <typename Done> bool runUntil(Done done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop for `ms` milliseconds.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    runUntil([&timer, ms] { return timer.elapsed() >= ms; }, ms + 1000);
}

} // namespace kestrio::bench
