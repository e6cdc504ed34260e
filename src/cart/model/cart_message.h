#pragma once

#include "cart/model/cart_product_type.h"

namespace kestrio {

// Which half of the cart received how many products. Each one is a new
// notice, even when it equals the previous one.
struct CartMessage {
    CartProductType type = CartProductType::normal;
    int quantity = 0;
};

} // namespace kestrio
