/*
 * Builds order-history items from repository products and gives them a readable text form and a
 * hash. fromFullProduct copies the product's fields and derives both of the item's kinds from
 * whether the product is a special gas. toString writes every field in declaration order, showing
 * absent optional values as "null". qHash feeds the same fields to qHashMulti, so items that are
 * equal under the defaulted operator== hash alike.
 */
#include "order_history/model/order_history_item.h"

#include "repo/model/full_product.h"

#include <QHashFunctions>
#include <QStringList>

namespace kestrio {

namespace {

QString itemFieldText(const std::optional<QString> &value)
{
    // An absent value prints as the word null, so an absent text and an empty one read
    // differently.
    return value ? *value : QStringLiteral("null");
}

QString itemFieldText(const std::optional<bool> &value)
{
    // Three outcomes: true, false or null when absent.
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

} // namespace

OrderHistoryItem OrderHistoryItem::fromFullProduct(const FullProduct &product, bool selected)
{
    // One test decides both kinds: a special gas becomes a request of type labLine, anything else
    // a reorder of type normal.
    const bool special = product.isSpecialGas();
    OrderHistoryItem item;
    // A missing material name becomes an empty name.
    item.name = product.materialName().value_or(QString());
    item.materialNumber = product.materialNumber();
    item.type = special ? OrderHistoryItemType::request : OrderHistoryItemType::reorder;
    item.productType = special ? SimpleProductType::labLine : SimpleProductType::normal;
    item.cylinderNumber = product.cylinderNumber();
    item.barcode = product.barCode();
    item.deliveryDate = product.deliveryDate();
    item.direction = product.direction();
    item.composition = product.lablineMixtureName();
    item.productionDate = product.productionDate();
    item.expiryDate = product.expirationDate();
    item.selected = selected;
    item.shipTo = product.shipTo();
    item.uniqueOrderId = product.uniqueOrderID();
    // The product's SG_UNIQUE feeds the field named sqUnique.
    item.sqUnique = product.SG_UNIQUE();
    item.remark = product.remark();
    item.orderNumber = product.orderNumber();
    item.customerOrderNumber = product.customerOrderNumber();
    return item;
}

QString OrderHistoryItem::toString() const
{
    const QStringList fields{
        QStringLiteral("name: ") + name,
        QStringLiteral("materialNumber: ") + materialNumber,
        QStringLiteral("type: ") + kestrio::toString(type),
        QStringLiteral("productType: ") + kestrio::toString(productType),
        QStringLiteral("cylinderNumber: ") + cylinderNumber,
        QStringLiteral("barcode: ") + itemFieldText(barcode),
        QStringLiteral("deliveryDate: ") + deliveryDate,
        QStringLiteral("direction: ") + itemFieldText(direction),
        QStringLiteral("composition: ") + itemFieldText(composition),
        QStringLiteral("productionDate: ") + itemFieldText(productionDate),
        QStringLiteral("expiryDate: ") + itemFieldText(expiryDate),
        QStringLiteral("selected: ") + (selected ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("shipTo: ") + shipTo,
        QStringLiteral("uniqueOrderId: ") + uniqueOrderId,
        QStringLiteral("sqUnique: ") + itemFieldText(sqUnique),
        QStringLiteral("remark: ") + itemFieldText(remark),
        QStringLiteral("orderNumber: ") + orderNumber,
        QStringLiteral("customerOrderNumber: ") + itemFieldText(customerOrderNumber),
    };
    return QStringLiteral("OrderHistoryItem(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const OrderHistoryItem &item, size_t seed)
{
    // An absent text hashes to 0 and a present one to its hash plus 1, so a present empty string
    // still contributes its own hash plus 1 rather than 0.
    const auto opt = [](const std::optional<QString> &v) { return v ? qHash(*v) + 1 : size_t(0); };
    // Enums are hashed as ints. direction maps none to 0, false to 1 and true to 2, keeping
    // absence apart from both values.
    return qHashMulti(seed, item.name, item.materialNumber, int(item.type), int(item.productType),
                      item.cylinderNumber, opt(item.barcode), item.deliveryDate,
                      item.direction ? int(*item.direction) + 1 : 0, opt(item.composition),
                      opt(item.productionDate), opt(item.expiryDate), item.selected, item.shipTo,
                      item.uniqueOrderId, opt(item.sqUnique), opt(item.remark), item.orderNumber,
                      opt(item.customerOrderNumber));
}

} // namespace kestrio
