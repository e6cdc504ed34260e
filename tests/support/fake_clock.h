#pragma once

#include "platform/time/clock.h"

namespace kestrio::test {

// A clock that stands still until the test advances it; both readings move
// together. Starts at monotonic 1000 s and 2026-01-01 08:00 UTC.
class FakeClock : public Clock {
public:
    [[nodiscard]] std::chrono::milliseconds monotonicNow() const override { return m_monotonic; }
    [[nodiscard]] QDateTime wallNow() const override { return m_wall; }

    void advance(std::chrono::milliseconds by)
    {
        m_monotonic += by;
        m_wall = m_wall.addMSecs(by.count());
    }
    // Moves only the wall clock, as when the user changes the system time.
    void setWallNow(const QDateTime &wall) { m_wall = wall; }

private:
    std::chrono::milliseconds m_monotonic{1'000'000};
    QDateTime m_wall{QDate(2026, 1, 1), QTime(8, 0), Qt::UTC};
};

} // namespace kestrio::test
