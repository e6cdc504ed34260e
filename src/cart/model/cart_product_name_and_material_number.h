#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// The product a free-text request refers to. The views fill name, material
// number and special-gas identifier; the cart completes the rest from the
// delivered product when it finds one.
struct CartProductNameAndMaterialNumber {
    QString productName{};
    QString materialNumber{};
    std::optional<QString> composition{};
    std::optional<QString> sgUnique{};
    std::optional<QString> barcode{};
    std::optional<QString> orderNumber{};
    std::optional<QString> custOrder{};

    // "CartProductNameAndMaterialNumber(productName: ..., ...)"
    [[nodiscard]] QString toString() const;

    bool operator==(const CartProductNameAndMaterialNumber &) const = default;
};

size_t qHash(const CartProductNameAndMaterialNumber &value, size_t seed = 0) noexcept;

} // namespace kestrio
