#pragma once

#include <QString>

namespace kestrio {

// What the user was doing when a notified failure happened.
enum class UserTaskType { none, cart, updateBarcodeStatus };

// "UserTaskType.cart"
[[nodiscard]] inline QString toString(UserTaskType type)
{
    switch (type) {
    case UserTaskType::none:
        return QStringLiteral("UserTaskType.none");
    case UserTaskType::cart:
        return QStringLiteral("UserTaskType.cart");
    case UserTaskType::updateBarcodeStatus:
        return QStringLiteral("UserTaskType.updateBarcodeStatus");
    }
    return {};
}

} // namespace kestrio
