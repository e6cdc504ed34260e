#pragma once

#include "platform/records/shared_record_list.h"
#include "stock_management/model/stock_management_product.h"

namespace kestrio {

// How many cylinders of a group there are in all and in each status.
struct StockItemCounts {
    int total = 0;
    int full = 0;
    int inUse = 0;
    int empty = 0;

    [[nodiscard]] static StockItemCounts of(const SharedRecordList<StockManagementProduct> &products);

    bool operator==(const StockItemCounts &) const = default;
};

} // namespace kestrio
