#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The backend's confirmation of an order.
struct EOrderConfirmation {
    std::optional<QString> message;

    friend bool operator==(const EOrderConfirmation &, const EOrderConfirmation &) = default;
};

} // namespace kestrio
