#pragma once

#include <chrono>

namespace kestrio {

// When the links configuration is fetched: shortly after start, again after each failure
// of that first chain, and once every period.
struct LinkRefreshIntervals {
    std::chrono::milliseconds firstFetch{1000};
    std::chrono::milliseconds retry{30000};
    std::chrono::milliseconds periodic{3600 * 1000};

    friend bool operator==(const LinkRefreshIntervals &, const LinkRefreshIntervals &) = default;
};

} // namespace kestrio
