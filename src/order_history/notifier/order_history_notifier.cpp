#include "order_history/notifier/order_history_notifier.h"

namespace kestrio {

OrderHistoryNotifier::OrderHistoryNotifier(QObject *parent) : QObject(parent) {}

void OrderHistoryNotifier::filter() {}

const Provider<std::shared_ptr<OrderHistoryNotifier>>
    orderHistoryNotifierProvider(QStringLiteral("orderHistoryNotifierProvider"),
                                 [](ProviderRef &) { return std::make_shared<OrderHistoryNotifier>(); });

} // namespace kestrio
