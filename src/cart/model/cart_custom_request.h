#pragma once

#include "cart/model/cart_product_name_and_material_number.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// One free-text wish of the request half; wishes are never merged.
struct CartCustomRequest {
    // None for a wish without product.
    std::optional<CartProductNameAndMaterialNumber> cartProductNameAndMaterialNumber{};
    QString description{};
    // Made when the wish is added, unique within the cart.
    QString id{};
    int quantity = 0;

    [[nodiscard]] QString toString() const;

    bool operator==(const CartCustomRequest &) const = default;
};

size_t qHash(const CartCustomRequest &value, size_t seed = 0) noexcept;

} // namespace kestrio
