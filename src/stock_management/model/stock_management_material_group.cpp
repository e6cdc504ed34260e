/*
 * Renders a material group as debug text, with each item written by its own toString.
 */
#include "stock_management/model/stock_management_material_group.h"

#include <QStringList>

namespace kestrio {

QString StockManagementMaterialGroup::toString() const
{
    QStringList items;
    items.reserve(products.size());
    for (const StockManagementProduct &product : products)
        items.append(product.toString());
    // An empty group prints as "products: []", and items are joined with ", ".
    return QStringLiteral("StockManagementMaterialGroup(name: ") + name + QStringLiteral(", materialNumber: ")
           + materialNumber + QStringLiteral(", expanded: ")
           + (expanded ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", products: [")
           + items.join(QStringLiteral(", ")) + QStringLiteral("])");
}

} // namespace kestrio
