/*
 * Prints and hashes the order-history state. Two helpers treat every optional list alike. An
 * absent list prints as "null" and hashes to 0. A present list prints its elements' own texts in
 * brackets and hashes by chaining the element hashes from a seed of 1.
 */
#include "order_history/model/order_history_state.h"

#include <QHashFunctions>
#include <QStringList>

namespace kestrio {

namespace {

template <typename T> QString sharedListText(const std::optional<SharedRecordList<T>> &list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList texts;
    for (const T &element : *list)
        texts.append(element.toString());
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

template <typename T> size_t listHash(const std::optional<SharedRecordList<T>> &list)
{
    if (!list)
        return 0;
    // Starting at 1 keeps a present but empty list apart from an absent one, which gives 0.
    size_t hash = 1;
    for (const T &element : *list)
        hash = qHash(element, hash);
    return hash;
}

} // namespace

QString OrderHistoryState::toString() const
{
    return QStringLiteral("OrderHistoryState(viewType: ") + kestrio::toString(viewType)
           + QStringLiteral(", orderHistory: ") + sharedListText(orderHistory)
           + QStringLiteral(", sortType: ") + sortType.toString() + QStringLiteral(", orderHistoryProducts: ")
           + sharedListText(orderHistoryProducts) + QStringLiteral(", originalOrderHistory: ")
           + sharedListText(originalOrderHistory) + QStringLiteral(", originalOrderHistoryProducts: ")
           + sharedListText(originalOrderHistoryProducts) + QLatin1Char(')');
}

size_t qHash(const OrderHistoryState &state, size_t seed)
{
    // The sort type is hashed through its value as an int, and the view type as an int.
    return qHashMulti(seed, int(state.viewType), listHash(state.orderHistory), int(state.sortType.value()),
                      listHash(state.orderHistoryProducts), listHash(state.originalOrderHistory),
                      listHash(state.originalOrderHistoryProducts));
}

} // namespace kestrio
