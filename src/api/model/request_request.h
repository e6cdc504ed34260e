#pragma once

#include "api/model/request_cart_request.h"
#include "api/model/request_custom_request.h"
#include "platform/json/json_object.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace kestrio {

// A request for a quote; its compact JSON text becomes the CRM deal's description.
struct RequestRequest {
    QList<CartRequest> requests;
    QList<RequestCustomRequest> custom_requests;
    QString comment;
    QString deliveryDate; // "yyyy-MM-dd", "" when none was chosen
    QString soldTo;
    QString shipTo; // "" when the address has none

    // Keys in field order; both lists always present, [] when empty.
    [[nodiscard]] JsonObject toJson() const;
    // The compact JSON text of toJson().
    [[nodiscard]] QByteArray toJsonText() const;
    // "RequestRequest(requests: [...], custom_requests: [...], ...)"
    [[nodiscard]] QString toString() const;

    [[nodiscard]] size_t hash(size_t seed) const noexcept;

    friend bool operator==(const RequestRequest &, const RequestRequest &) = default;
    // Hidden friend: never hides Qt's qHash overloads in this namespace.
    friend size_t qHash(const RequestRequest &value, size_t seed = 0) noexcept { return value.hash(seed); }
};

} // namespace kestrio
