#pragma once

#include "repo/repositories/repo_clock.h"

#include <chrono>

namespace kestrio {

// The documents repository's clock and ages; tests shorten or fake them.
struct DocumentsRepositoryTiming {
    RepoClock now = steadyRepoClock();
    qint64 refreshAfterSeconds = 2700;
    qint64 tooOldAfterSeconds = 5400;
    std::chrono::milliseconds retryDelay{65000};
};

} // namespace kestrio
