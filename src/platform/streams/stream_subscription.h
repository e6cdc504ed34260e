#pragma once

#include <functional>
#include <utility>

namespace kestrio {

// A handle to one subscription of a ReplaySubject or Broadcast. Dropping the
// handle does not end the subscription: it ends with cancel(), when its
// context object is destroyed, or with the stream.
class StreamSubscription {
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }

    void cancel()
    {
        if (auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }
    [[nodiscard]] bool isActive() const { return bool(m_cancel); }

private:
    std::function<void()> m_cancel;
};

} // namespace kestrio
