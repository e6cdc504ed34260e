#pragma once

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// Who orders. A change of any field makes a new cart.
struct CartCustomer {
    QString email{};
    QString customerNumber{};
    bool isQelvoUser = false;
    // Only such a customer may send a re-order.
    bool isCustomerUser = false;

    bool operator==(const CartCustomer &) const = default;
};

inline size_t qHash(const CartCustomer &value, size_t seed = 0) noexcept
{
    return seed ^ qHash(value.email) ^ qHash(value.customerNumber) ^ ::qHash(uint(value.isQelvoUser), 0)
           ^ ::qHash(uint(value.isCustomerUser), 0);
}

} // namespace kestrio
