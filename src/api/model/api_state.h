#pragma once

#include "api/strategies/api_strategy.h"

#include <QHashFunctions>
#include <QString>

#include <memory>

namespace kestrio {

// Which strategy answers the backend and CRM operations. Strategies are
// shared: a call keeps its strategy alive after a switch of mode.
struct ApiState {
    bool demoMode = false;
    std::shared_ptr<ApiStrategy> apiStrategy;

    // "ApiState(demoMode: false, apiStrategy: Instance of 'LiveStrategy')"
    [[nodiscard]] QString toString() const;

    // The strategy compares by identity.
    friend bool operator==(const ApiState &, const ApiState &) = default;
    friend size_t qHash(const ApiState &state, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, QStringLiteral("ApiState"), state.demoMode,
                          quintptr(state.apiStrategy.get()));
    }
};

} // namespace kestrio
