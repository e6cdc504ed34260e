/*
 * Builds the comma-separated phrase read for a stock row. A cylinder gives its name, material
 * number, cylinder number and status label. A group gives its name, material number and the total
 * of its cylinders.
 */
#include "stock_management/widgets/stock_accessible_text.h"

#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "stock_management/model/stock_item_counts.h"

namespace kestrio {

QString stockAccessibleText(const StockManagementProduct &product)
{
    return product.name() + QStringLiteral(", ") + product.materialNumber() + QStringLiteral(", ")
           + product.cylinderNumber() + QStringLiteral(", ")
           + BottleStatusWithLabel::labelText(product.bottleStatus());
}

QString stockAccessibleText(const StockManagementMaterialGroup &group)
{
    const StockItemCounts counts = StockItemCounts::of(group.products);
    return group.name + QStringLiteral(", ") + group.materialNumber + QStringLiteral(", ")
           + S::stock_management_order_card_total() + QLatin1Char(' ') + QString::number(counts.total);
}

} // namespace kestrio
