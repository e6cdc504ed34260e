#pragma once

#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/model/stock_management_product.h"

#include <QString>

namespace kestrio {

// What a screen reader says for a stock row.
[[nodiscard]] QString stockAccessibleText(const StockManagementProduct &product);
[[nodiscard]] QString stockAccessibleText(const StockManagementMaterialGroup &group);

} // namespace kestrio
