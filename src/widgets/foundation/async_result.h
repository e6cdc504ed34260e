#pragma once

#include "platform/async/resume_later.h"

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace kestrio {

// A value that arrives later (a page's or a dialog's result) and can be co_awaited once.
// The first completion wins; the waiting coroutine resumes in a later event-loop step,
// never inside the call that completes it, and still ends when the application goes
// away first.
template <typename T> class AsyncResult {
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

public:
    AsyncResult()
        : m_state(std::make_shared<State>())
    {
    }

    bool isCompleted() const { return m_state->value.has_value(); }

    void complete(T value) const
    {
        if (m_state->value) {
            return;
        }
        m_state->value = std::move(value);
        resumeLater(std::exchange(m_state->waiter, {}));
    }

    auto operator co_await() const noexcept
    {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->value.has_value(); }
            void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
            T await_resume() { return std::move(*state->value); }
        };
        return Awaiter{m_state};
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace kestrio
