#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace kestrio {

// A value that arrives later (a page's or a dialog's result) and can be co_awaited once.
// The first completion wins; the waiting coroutine resumes in a later event-loop step,
// never inside the call that completes it.
template <typename T> class AsyncResult {
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

    // Resumes the waiter once. When the application goes away with the resumption still
    // queued, the queued call is dropped unrun: the waiter resumes then, so that its
    // frame (and whoever awaits it) ends instead of staying suspended for good.
    class Resumer {
    public:
        explicit Resumer(std::coroutine_handle<> waiter)
            : m_waiter(waiter)
        {
        }
        Resumer(const Resumer &) = delete;
        Resumer &operator=(const Resumer &) = delete;
        ~Resumer() { resume(); }

        void resume()
        {
            if (auto h = std::exchange(m_waiter, {}))
                h.resume();
        }

    private:
        std::coroutine_handle<> m_waiter;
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
        if (auto h = std::exchange(m_state->waiter, {})) {
            if (QCoreApplication::instance() != nullptr) {
                auto resumer = std::make_shared<Resumer>(h);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [resumer] { resumer->resume(); }, Qt::QueuedConnection);
            } else {
                h.resume();
            }
        }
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
