#pragma once

#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_product.h"
#include "common/product_display/model/simple_product.h"

namespace kestrio {

// The product column's record for a cart line or a wish that names a product.
struct CartSimpleProduct {
    // The cart page leaves the barcode out, the confirmation page shows it.
    [[nodiscard]] static SimpleProduct of(const CartProduct &product, bool withBarcode);
    [[nodiscard]] static SimpleProduct of(const CartProductNameAndMaterialNumber &reference);
};

} // namespace kestrio
