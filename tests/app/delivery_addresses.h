#pragma once

#include "cart/model/cart_address.h"

#include <QList>
#include <QString>

namespace kestrio::test {

// A delivery address in Linz with that ship-to number, its house number the number's last
// digit.
inline CartAddress deliveryAddress(const QString &shipTo)
{
    return {.id = shipTo.toLongLong(),
            .city = QStringLiteral("Linz"),
            .street = QStringLiteral("Hafenstraße"),
            .houseNumber = shipTo.right(1),
            .postCode = QStringLiteral("4020"),
            .shipTo = shipTo};
}

// Three of them, 000010002 to 000010004, for a drop-down that shows the second.
inline QList<CartAddress> threeDeliveryAddresses()
{
    return {deliveryAddress(QStringLiteral("000010002")), deliveryAddress(QStringLiteral("000010003")),
            deliveryAddress(QStringLiteral("000010004"))};
}

} // namespace kestrio::test
