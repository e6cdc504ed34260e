/*
 * Declares the sales-organisation record kept in the user data, with JSON conversion and debug
 * text.
 */
#pragma once

#include "common/user/ship_to_party.h"
#include "platform/json/json_object.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// The customer's sales organisation; `name` is the sales-organisation code.
struct Organisation {
    std::optional<QString> name;
    std::optional<QList<ShipToParty>> shipToParties;

    [[nodiscard]] JsonObject toJson() const;
    // None when the name or any party fails to read; *error then says why, if given.
    [[nodiscard]] static std::optional<Organisation> fromJson(const JsonObject &json,
                                                              QString *error = nullptr);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Organisation &, const Organisation &) = default;
};

} // namespace kestrio
