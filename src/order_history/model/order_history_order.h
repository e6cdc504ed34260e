#pragma once

#include "order_history/model/order_history_item.h"
#include "order_history/model/order_history_item_type.h"

#include <QString>

#include <optional>

namespace kestrio {

// All delivered items that share one customer order number; the first item
// names the order.
struct OrderHistoryOrder {
    QString name;
    // Display text.
    std::optional<QString> orderDate;
    QString orderNumber;
    // "" when the items have none.
    QString customerOrderNumber;
    bool expanded = false;
    OrderHistoryItemList items;
    OrderHistoryItemType type = OrderHistoryItemType::reorder;

    // The items' order numbers, trimmed, without empty ones and repeats:
    // "(#A1, #B2)", or "" when none is left.
    [[nodiscard]] QString orderNumberText() const;

    [[nodiscard]] QString toString() const;

    friend bool operator==(const OrderHistoryOrder &, const OrderHistoryOrder &) = default;
};

size_t qHash(const OrderHistoryOrder &order, size_t seed = 0);

using OrderHistoryOrderList = SharedRecordList<OrderHistoryOrder>;

} // namespace kestrio
