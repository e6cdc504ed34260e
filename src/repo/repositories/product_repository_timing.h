#pragma once

#include "repo/repositories/repo_clock.h"

#include <chrono>

namespace kestrio {

// The product repository's clock and ages; tests shorten or fake them.
struct ProductRepositoryTiming {
    RepoClock now = steadyRepoClock();
    qint64 refreshAfterSeconds = 900;
    qint64 tooOldAfterSeconds = 1800;
    std::chrono::milliseconds retryDelay{60000};
    qint64 noticeIntervalSeconds = 90;
};

} // namespace kestrio
