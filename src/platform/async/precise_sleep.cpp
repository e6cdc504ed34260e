/*
 * Suspends the calling coroutine on a one-shot precise QTimer, which lives in the coroutine frame
 * until it fires.
 */
#include "platform/async/precise_sleep.h"

#include <QCoroTimer>
#include <QTimer>

namespace kestrio {

QCoro::Task<> preciseSleep(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

} // namespace kestrio
