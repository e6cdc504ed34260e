#pragma once

#include "platform/state/notifier_base.h"

#include <utility>

namespace kestrio {

// Holds one immutable state value and tells its watchers when it is replaced
// by a different one (State needs operator==).
template <typename State> class Notifier : public NotifierBase {
public:
    explicit Notifier(State initial, QObject *parent = nullptr)
        : NotifierBase(parent)
        , m_state(std::move(initial))
    {
    }

    [[nodiscard]] const State &state() const { return m_state; }

    // Signals changed() only when the new state differs; a disposed notifier
    // keeps its last state.
    void setState(State state)
    {
        if (isDisposed() || state == m_state)
            return;
        m_state = std::move(state);
        Q_EMIT changed();
    }

private:
    State m_state;
};

} // namespace kestrio
