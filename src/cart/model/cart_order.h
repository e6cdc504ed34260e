#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// One product of an order that the order history puts back into the cart.
struct CartOrder {
    QString materialNumber;
    int quantity = 1;
    std::optional<QString> sgUnique;
};

} // namespace kestrio
