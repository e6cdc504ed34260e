#pragma once

#include "platform/streams/stream_subscription.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

// Calls combine with the latest values of both streams whenever either of them
// brings a value, once both have brought one. With two ReplaySubjects that
// already hold values, the first call happens inside combineLatest. Works on
// ReplaySubject and Broadcast (anything with ValueType and subscribe).
// Cancelling the returned subscription ends both subscriptions.
template <typename StreamA, typename StreamB>
StreamSubscription combineLatest(
    StreamA &first, StreamB &second, QObject *context,
    std::function<void(const typename StreamA::ValueType &, const typename StreamB::ValueType &)> combine)
{
    using A = typename StreamA::ValueType;
    using B = typename StreamB::ValueType;
    struct Latest {
        std::optional<A> a;
        std::optional<B> b;
        std::function<void(const A &, const B &)> combine;
    };
    // Copies: combine may bring a new value to either stream.
    const auto call = [](const Latest &now) {
        const A a = *now.a;
        const B b = *now.b;
        const auto handler = now.combine;
        handler(a, b);
    };
    auto latest = std::make_shared<Latest>();
    latest->combine = std::move(combine);
    auto firstSubscription =
        std::make_shared<StreamSubscription>(first.subscribe(context, [latest, call](const A &a) {
            latest->a = a;
            if (latest->b)
                call(*latest);
        }));
    auto secondSubscription =
        std::make_shared<StreamSubscription>(second.subscribe(context, [latest, call](const B &b) {
            latest->b = b;
            if (latest->a)
                call(*latest);
        }));
    return StreamSubscription([firstSubscription, secondSubscription] {
        firstSubscription->cancel();
        secondSubscription->cancel();
    });
}

} // namespace kestrio
