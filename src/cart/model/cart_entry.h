#pragma once

#include "cart/model/cart_product.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// One product line of the cart. Additions of the same product merge into the
// line with the same id.
struct CartEntry {
    CartProduct product{};
    QString id{};
    int quantity = 0;
    // Special-gas lines only; none until the user types one.
    std::optional<QString> comment{};

    // The material number followed directly by the special-gas identifier,
    // or by "_nsgu_" without one.
    [[nodiscard]] static QString makeId(const QString &materialNumber,
                                        const std::optional<QString> &sgUnique);

    [[nodiscard]] QString toString() const;

    bool operator==(const CartEntry &) const = default;
};

size_t qHash(const CartEntry &value, size_t seed = 0) noexcept;

} // namespace kestrio
