#pragma once

#include "repo/model/full_product.h"

namespace kestrio {

// What the product page and card show of one delivered product.
struct FullInfoProduct {
    FullProduct product;
};

[[nodiscard]] FullInfoProduct fullProductToFullInfoProduct(const FullProduct &product);

} // namespace kestrio
