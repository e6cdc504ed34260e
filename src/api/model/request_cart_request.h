#pragma once

#include "platform/json/json_object.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// One requested product of a request for a quote. Missing values are written
// as JSON null: the text becomes a CRM deal description that keeps every key.
struct CartRequest {
    QString mat;
    QString materialName;
    std::optional<QString> SG_UNIQUE;
    std::optional<QString> comment;
    std::optional<QString> barcode;
    std::optional<QString> orderNumber;
    std::optional<QString> custOrder;
    int QTY = 0;

    [[nodiscard]] JsonObject toJson() const;
    // "CartRequest(mat: ..., ..., QTY: ...)"
    [[nodiscard]] QString toString() const;

    [[nodiscard]] size_t hash(size_t seed) const noexcept;

    friend bool operator==(const CartRequest &, const CartRequest &) = default;
    // Hidden friend: never hides Qt's qHash overloads in this namespace.
    friend size_t qHash(const CartRequest &value, size_t seed = 0) noexcept { return value.hash(seed); }
};

} // namespace kestrio
