#pragma once

#include <QString>

namespace kestrio {

// A normal product (re-ordered) or a special gas (requested): chooses the
// label and colour of an item's or an order's buttons.
enum class OrderHistoryItemType { reorder, request };

// "OrderHistoryItemType.reorder"
[[nodiscard]] QString toString(OrderHistoryItemType type);

} // namespace kestrio
