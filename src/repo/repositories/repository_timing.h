#pragma once

#include "repo/repositories/repo_clock.h"

#include <chrono>

namespace kestrio {

// A repository's clock and ages; tests shorten or fake them. Each repository
// starts from its own defaults.
struct RepositoryTiming {
    RepoClock now = steadyRepoClock();
    qint64 refreshAfterSeconds = 0;
    qint64 tooOldAfterSeconds = 0;
    std::chrono::milliseconds retryDelay{0};
    // How long a repeated network failure stays unannounced; only the product repository announces them.
    qint64 noticeIntervalSeconds = 0;

    [[nodiscard]] static RepositoryTiming products()
    {
        RepositoryTiming timing;
        timing.refreshAfterSeconds = 900;
        timing.tooOldAfterSeconds = 1800;
        timing.retryDelay = std::chrono::milliseconds(60000);
        timing.noticeIntervalSeconds = 90;
        return timing;
    }

    [[nodiscard]] static RepositoryTiming documents()
    {
        RepositoryTiming timing;
        timing.refreshAfterSeconds = 2700;
        timing.tooOldAfterSeconds = 5400;
        timing.retryDelay = std::chrono::milliseconds(65000);
        return timing;
    }
};

} // namespace kestrio
