#pragma once

#include <QString>

namespace kestrio {

// labLine marks a special gas: a product to request rather than re-order.
enum class SimpleProductType {
    normal,
    labLine,
};

// "SimpleProductType.normal" or "SimpleProductType.labLine".
[[nodiscard]] QString toString(SimpleProductType type);

} // namespace kestrio
