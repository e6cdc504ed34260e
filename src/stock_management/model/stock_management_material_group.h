#pragma once

#include "platform/records/shared_record_list.h"
#include "stock_management/model/stock_management_product.h"

#include <QString>

namespace kestrio {

// The stocked cylinders of one material number.
struct StockManagementMaterialGroup {
    // The name of the group's first item.
    QString name;
    QString materialNumber;
    bool expanded = false;
    // Never empty in a shown state.
    SharedRecordList<StockManagementProduct> products;

    // "StockManagementMaterialGroup(name: …, materialNumber: …, expanded: …, products: […])".
    [[nodiscard]] QString toString() const;

    bool operator==(const StockManagementMaterialGroup &) const = default;
};

} // namespace kestrio
