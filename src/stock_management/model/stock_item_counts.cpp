/*
 * Counts a group's cylinders in one pass, in all and by bottle status.
 */
#include "stock_management/model/stock_item_counts.h"

namespace kestrio {

StockItemCounts StockItemCounts::of(const SharedRecordList<StockManagementProduct> &products)
{
    StockItemCounts counts;
    // The total comes from the list size, not from the three status counters.
    counts.total = static_cast<int>(products.size());
    for (const StockManagementProduct &product : products) {
        switch (product.bottleStatus()) {
        case BottleStatus::full:
            ++counts.full;
            break;
        case BottleStatus::inUse:
            ++counts.inUse;
            break;
        case BottleStatus::empty:
            ++counts.empty;
            break;
        }
    }
    return counts;
}

} // namespace kestrio
