/*
 * Gives an order a summary of its items' order numbers, a readable text form and a hash.
 * orderNumberText walks the items once. toString prints the order with each item's own text. qHash
 * folds every item hash into one value before mixing it with the order's fields.
 */
#include "order_history/model/order_history_order.h"

#include <QHashFunctions>
#include <QSet>
#include <QStringList>

namespace kestrio {

QString OrderHistoryOrder::orderNumberText() const
{
    QStringList entries;
    QSet<QString> seen;
    for (const OrderHistoryItem &item : items) {
        // Emptiness is checked before trimming, so a number made only of blanks still yields an
        // entry "#" with nothing after it.
        if (item.orderNumber.isEmpty())
            continue;
        QString entry = QLatin1Char('#') + item.orderNumber.trimmed();
        // Repeats are compared after trimming: " A1" and "A1 " both give "#A1", which appears
        // once, at the first such item's place.
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        entries.append(std::move(entry));
    }
    if (entries.isEmpty())
        return {};
    return QLatin1Char('(') + entries.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString OrderHistoryOrder::toString() const
{
    QStringList itemTexts;
    for (const OrderHistoryItem &item : items)
        itemTexts.append(item.toString());
    return QStringLiteral("OrderHistoryOrder(name: ") + name + QStringLiteral(", orderDate: ")
           + (orderDate ? *orderDate : QStringLiteral("null")) + QStringLiteral(", orderNumber: ")
           + orderNumber + QStringLiteral(", customerOrderNumber: ") + customerOrderNumber
           + QStringLiteral(", expanded: ") + (expanded ? QStringLiteral("true") : QStringLiteral("false"))
           + QStringLiteral(", items: [") + itemTexts.join(QStringLiteral(", ")) + QStringLiteral("], type: ")
           + kestrio::toString(type) + QLatin1Char(')');
}

size_t qHash(const OrderHistoryOrder &order, size_t seed)
{
    size_t itemsHash = 0;
    for (const OrderHistoryItem &item : order.items)
        itemsHash = qHash(item, itemsHash);
    // An absent date hashes to 0 and a present one to its hash plus 1.
    return qHashMulti(seed, order.name, order.orderDate ? qHash(*order.orderDate) + 1 : size_t(0),
                      order.orderNumber, order.customerOrderNumber, order.expanded, itemsHash,
                      int(order.type));
}

} // namespace kestrio
