#pragma once

#include <QDateTime>

#include <chrono>

namespace kestrio {

// The time as code that measures ages and intervals sees it; tests replace it
// with a clock they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic: for ages and intervals. The epoch is arbitrary.
    [[nodiscard]] virtual std::chrono::milliseconds monotonicNow() const = 0;
    // Wall-clock time: for what is shown or stored.
    [[nodiscard]] virtual QDateTime wallNow() const = 0;
};

} // namespace kestrio
