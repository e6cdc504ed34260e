#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// One item of an order handed to the cart by "reorder all".
struct OrderHistoryCartOrder {
    QString materialNumber;
    std::optional<QString> sgUnique;

    friend bool operator==(const OrderHistoryCartOrder &, const OrderHistoryCartOrder &) = default;
};

} // namespace kestrio
