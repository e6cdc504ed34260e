#pragma once

#include "platform/json/json_object.h"

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// One free-text wish of a request for a quote.
struct RequestCustomRequest {
    QString request;
    int QTY = 0;

    // {"request": ..., "QTY": <number>}
    [[nodiscard]] JsonObject toJson() const;
    // "RequestCustomRequest(request: ..., QTY: ...)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const RequestCustomRequest &, const RequestCustomRequest &) = default;
    // Hidden friend: never hides Qt's qHash overloads in this namespace.
    friend size_t qHash(const RequestCustomRequest &value, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, value.request, value.QTY);
    }
};

} // namespace kestrio
