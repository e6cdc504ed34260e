#pragma once

#include <QString>

namespace kestrio {

// Cards or a compact list.
enum class OrderHistoryViewType { card, list };

// "OrderHistoryViewType.card"
[[nodiscard]] QString toString(OrderHistoryViewType type);

} // namespace kestrio
