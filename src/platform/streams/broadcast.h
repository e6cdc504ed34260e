#pragma once

#include "platform/streams/subscriber_list.h"

#include <QMetaObject>

namespace kestrio {

// A stream without memory whose values reach the subscribers in a later
// event-loop step, never inside publish. A value goes to those subscribed
// when it was published and still subscribed when it is delivered.
template <typename T> class Broadcast {
public:
    using ValueType = T;

    Broadcast() = default;
    Broadcast(const Broadcast &) = delete;
    Broadcast &operator=(const Broadcast &) = delete;

    StreamSubscription subscribe(QObject *context, std::function<void(const T &)> onValue)
    {
        quint64 id = 0;
        return m_subscribers->add(context, std::move(onValue), id);
    }

    void publish(T value)
    {
        const std::vector<quint64> ids = m_subscribers->ids();
        if (ids.empty())
            return;
        std::weak_ptr<SubscriberList<T>> weak = m_subscribers;
        // Posted to an object of our own: pending values die with the stream.
        QMetaObject::invokeMethod(
            &m_dispatcher,
            [weak, ids, value = std::move(value)] {
                for (quint64 id : ids) {
                    auto list = weak.lock();
                    if (!list)
                        return;
                    list->deliver(id, value);
                }
            },
            Qt::QueuedConnection);
    }

    [[nodiscard]] bool hasSubscribers() const { return !m_subscribers->isEmpty(); }

private:
    std::shared_ptr<SubscriberList<T>> m_subscribers = std::make_shared<SubscriberList<T>>();
    QObject m_dispatcher;
};

} // namespace kestrio
