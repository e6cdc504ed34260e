/*
 * Builds stock-management test data from plain Item descriptions. product turns one Item into a
 * FullProduct through a DeliveryElement, with a fixed direction and delivery date, and with order
 * and unique numbers derived from the cylinder number. groups collects such products by material
 * number as the repository does. groupOf wraps them as one material group of the stock page.
 */
#pragma once

#include "api/model/delivery_element.h"
#include "repo/model/full_product.h"
#include "repo/model/repo_product.h"
#include "repo/repositories/product_lists.h"
#include "stock_management/model/stock_management_material_group.h"

#include <QString>

#include <optional>

namespace kestrio::stock_fixture {

// One stocked cylinder; filling and in-use flags as the backend sends them.
struct Item {
    QString name;
    QString materialNumber;
    QString cylinderNumber;
    QString shipTo = QStringLiteral("S1");
    QString filling = QStringLiteral("1");
    QString inUse = QStringLiteral("0");
    std::optional<QString> sgUnique = std::nullopt;
};

inline FullProduct product(const Item &item)
{
    DeliveryElement element;
    element.materialNumber = item.materialNumber;
    element.materialName = item.name;
    element.cylinderNumber = item.cylinderNumber;
    element.shipTo = item.shipTo;
    element.cylinderFillingStatus = item.filling;
    element.cylinderInUseStatus = item.inUse;
    element.SG_UNIQUE = item.sgUnique;
    element.direction = true;
    element.deliveryDate = QStringLiteral("20240102");
    // The cylinder number also feeds the derived numbers: cylinder C7 gives order O-C7 and
    // RepoProduct second argument U-C7, so distinct cylinders get distinct values.
    element.orderNumber = QStringLiteral("O-") + item.cylinderNumber;
    // No product documentation is attached.
    return FullProduct::fromRepoProductAndProductDocumentation(
        RepoProduct(element, QStringLiteral("U-") + item.cylinderNumber), std::nullopt);
}

// Grouped by material number as the repository delivers them.
inline FullProductGroups groups(const QList<Item> &items)
{
    FullProductList products;
    for (const Item &item : items)
        products.append(product(item));
    // The predicate returns true for every product.
    return ProductLists::groupByMaterialNumber(products, [](const FullProduct &) { return true; });
}

// The cylinders as one material group of the stock page, its cylinders shown or not.
inline StockManagementMaterialGroup groupOf(const QList<Item> &items, bool expanded = false)
{
    QList<StockManagementProduct> products;
    for (const Item &item : items)
        products.append(StockManagementProduct(product(item)));
    StockManagementMaterialGroup group;
    group.products = SharedRecordList<StockManagementProduct>(std::move(products));
    // Name and material number come from the first product, so items must hold at least one entry.
    group.name = group.products.first().name();
    group.materialNumber = group.products.first().materialNumber();
    group.expanded = expanded;
    return group;
}

} // namespace kestrio::stock_fixture
