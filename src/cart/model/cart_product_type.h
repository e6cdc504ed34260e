#pragma once

#include <QString>

namespace kestrio {

// The kind of a cart product and of a cart notice: a standard product goes
// to the re-order half, a special gas to the request half.
enum class CartProductType { normal, labLine };

// "CartProductType.normal", "CartProductType.labLine".
[[nodiscard]] QString textForm(CartProductType type);

} // namespace kestrio
