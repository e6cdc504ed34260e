#pragma once

#include "platform/streams/stream_subscription.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kestrio {

// The subscribers of one stream, shared with the subscription handles so that
// a handle outliving the stream cancels nothing. Internal to the streams.
template <typename T> class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    struct Subscriber {
        quint64 id = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        std::function<void(const T &)> onValue;
    };

    StreamSubscription add(QObject *context, std::function<void(const T &)> onValue, quint64 &id)
    {
        prune();
        id = m_nextId++;
        m_subscribers.push_back(Subscriber{id, context != nullptr, context, std::move(onValue)});
        std::weak_ptr<SubscriberList> weak = this->shared_from_this();
        const quint64 subscriptionId = id;
        return StreamSubscription([weak, subscriptionId] {
            if (auto list = weak.lock())
                list->remove(subscriptionId);
        });
    }

    void remove(quint64 id)
    {
        std::erase_if(m_subscribers, [id](const Subscriber &s) { return s.id == id; });
    }
    void clear() { m_subscribers.clear(); }

    [[nodiscard]] std::vector<quint64> ids()
    {
        prune();
        std::vector<quint64> result;
        result.reserve(m_subscribers.size());
        for (const auto &subscriber : m_subscribers)
            result.push_back(subscriber.id);
        return result;
    }

    // Calls the subscriber if it is still there (it may have been cancelled by
    // an earlier subscriber of the same delivery).
    void deliver(quint64 id, const T &value)
    {
        auto it = std::find_if(m_subscribers.begin(), m_subscribers.end(),
                               [id](const Subscriber &s) { return s.id == id; });
        if (it == m_subscribers.end() || (it->hasContext && !it->context))
            return;
        const auto onValue = it->onValue; // the call may cancel this subscription
        onValue(value);
    }

    [[nodiscard]] bool isEmpty()
    {
        prune();
        return m_subscribers.empty();
    }

private:
    void prune()
    {
        std::erase_if(m_subscribers, [](const Subscriber &s) { return s.hasContext && !s.context; });
    }

    std::vector<Subscriber> m_subscribers;
    quint64 m_nextId = 1;
};

} // namespace kestrio
