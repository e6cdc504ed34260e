#pragma once

#include "common/order_history_sort_type.h"
#include "order_history/model/order_history_item.h"
#include "order_history/model/order_history_order.h"
#include "order_history/model/order_history_view_type.h"

#include <optional>

namespace kestrio {

// What the order-history page shows. None in a list: not loaded yet. The
// shown lists share their records with the full ones.
struct OrderHistoryState {
    OrderHistoryViewType viewType = OrderHistoryViewType::card;
    // Searched, limited to the selected ship-to parties, without empty orders;
    // sorted while the sort is an order sort.
    std::optional<OrderHistoryOrderList> orderHistory;
    OrderHistorySortType sortType = OrderHistorySortType::nameAsc;
    // Searched and limited likewise; sorted while the sort is a product sort.
    std::optional<OrderHistoryItemList> orderHistoryProducts;
    // As built from the latest emission of the repository.
    std::optional<OrderHistoryOrderList> originalOrderHistory;
    std::optional<OrderHistoryItemList> originalOrderHistoryProducts;

    [[nodiscard]] bool isLoaded() const { return orderHistory && orderHistoryProducts; }

    [[nodiscard]] QString toString() const;

    friend bool operator==(const OrderHistoryState &, const OrderHistoryState &) = default;
};

size_t qHash(const OrderHistoryState &state, size_t seed = 0);

} // namespace kestrio
