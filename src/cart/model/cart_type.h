#pragma once

#include <QString>

namespace kestrio {

// Which half of the cart a page shows or sends: REORDER or REQUEST.
enum class CartType { normal, labLine };

// "CartType.normal", "CartType.labLine".
[[nodiscard]] QString textForm(CartType type);

} // namespace kestrio
