#pragma once

#include "platform/state/provider.h"

#include <QObject>

#include <memory>

namespace kestrio {

// The delivered items grouped by the customer's order numbers.
class OrderHistoryNotifier : public QObject {
    Q_OBJECT
public:
    explicit OrderHistoryNotifier(QObject *parent = nullptr);

    // Applies the search text and the current ship-to selection again.
    void filter();
};

extern const Provider<std::shared_ptr<OrderHistoryNotifier>> orderHistoryNotifierProvider;

} // namespace kestrio
