#pragma once

#include "platform/time/clock.h"

#include <memory>

namespace kestrio {

class SystemClock : public Clock {
public:
    [[nodiscard]] std::chrono::milliseconds monotonicNow() const override;
    [[nodiscard]] QDateTime wallNow() const override;

    // One shared instance for the program.
    [[nodiscard]] static std::shared_ptr<Clock> instance();
};

} // namespace kestrio
