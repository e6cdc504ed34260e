#pragma once

#include "platform/streams/subscriber_list.h"

#include <optional>

namespace kestrio {

// A stream that keeps its last value: a new subscriber gets it at once (inside
// subscribe), later values reach every subscriber inside add. A subscription
// made with a context object ends when that object is destroyed.
template <typename T> class ReplaySubject {
public:
    using ValueType = T;

    ReplaySubject() = default;
    explicit ReplaySubject(T initial)
        : m_value(std::move(initial))
    {
    }
    ReplaySubject(const ReplaySubject &) = delete;
    ReplaySubject &operator=(const ReplaySubject &) = delete;

    [[nodiscard]] bool hasValue() const { return m_value.has_value(); }
    [[nodiscard]] const std::optional<T> &value() const { return m_value; }

    StreamSubscription subscribe(QObject *context, std::function<void(const T &)> onValue)
    {
        if (m_closed)
            return StreamSubscription();
        quint64 id = 0;
        StreamSubscription subscription = m_subscribers->add(context, std::move(onValue), id);
        if (m_value) {
            const T current = *m_value; // the subscriber may add a new value
            m_subscribers->deliver(id, current);
        }
        return subscription;
    }

    // Ignored once closed.
    void add(T value)
    {
        if (m_closed)
            return;
        m_value = std::move(value);
        const T current = *m_value;
        const quint64 generation = ++m_generation;
        for (quint64 id : m_subscribers->ids()) {
            // A subscriber added a newer value, which the rest already got.
            if (generation != m_generation)
                return;
            m_subscribers->deliver(id, current);
        }
    }

    // Ends every subscription; the last value stays readable.
    void close()
    {
        m_closed = true;
        m_subscribers->clear();
    }
    [[nodiscard]] bool isClosed() const { return m_closed; }

private:
    std::optional<T> m_value;
    bool m_closed = false;
    quint64 m_generation = 0;
    std::shared_ptr<SubscriberList<T>> m_subscribers = std::make_shared<SubscriberList<T>>();
};

} // namespace kestrio
