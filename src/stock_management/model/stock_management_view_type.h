#pragma once

namespace kestrio {

// card: one card per material group; list: one row per cylinder.
enum class StockManagementViewType {
    card,
    list,
};

} // namespace kestrio
