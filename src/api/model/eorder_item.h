#pragma once

#include <QString>

namespace kestrio {

// One ordered line of a re-order.
struct EOrderItem {
    QString materialName;
    int quantity = 0;
    QString materialNumber;

    friend bool operator==(const EOrderItem &, const EOrderItem &) = default;
};

} // namespace kestrio
