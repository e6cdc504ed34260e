#pragma once

#include "cart/model/cart_product_type.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// The product of a cart line, copied from the delivered item when it was added.
struct CartProduct {
    QString composition{};
    QString materialName{};
    QString materialNumber{};
    std::optional<QString> sgUnique{};
    // Only when the addition named a special-gas identifier.
    std::optional<QString> barcode{};
    std::optional<QString> orderNumber{};
    std::optional<QString> custOrder{};
    CartProductType type = CartProductType::normal;

    [[nodiscard]] QString toString() const;

    bool operator==(const CartProduct &) const = default;
};

size_t qHash(const CartProduct &value, size_t seed = 0) noexcept;

} // namespace kestrio
