#pragma once

#include "common/product_display/model/simple_product_type.h"

#include <QString>

#include <optional>

namespace kestrio {

// One product line for display. Each view fills it from its own records;
// nothing is derived inside.
struct SimpleProduct {
    SimpleProductType type = SimpleProductType::normal;
    std::optional<QString> composition;
    QString materialName;
    QString materialNumber;
    // "" where the line is no single cylinder (the cart).
    QString cylinderNumber;
    // Display text; "" in the cart.
    QString deliveryDate;
    std::optional<QString> productionDate;
    std::optional<QString> expirationDate;
    std::optional<QString> barcode;
    std::optional<QString> sgUnique;
    std::optional<QString> remark;
    // Set by the scan list only.
    bool filled = false;

    // "SimpleProduct{type: ..., composition: ..., ...}"; none shows as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const SimpleProduct &, const SimpleProduct &) = default;
};

} // namespace kestrio
