/*
 * Backs the Clock interface with the real clocks: steady_clock for monotonic time, the local
 * date-time for the wall clock.
 */
#include "platform/time/system_clock.h"

namespace kestrio {

std::chrono::milliseconds SystemClock::monotonicNow() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

QDateTime SystemClock::wallNow() const
{
    return QDateTime::currentDateTime();
}

std::shared_ptr<Clock> SystemClock::instance()
{
    // A function-local static is built once, on the first call, and every caller shares it.
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace kestrio
