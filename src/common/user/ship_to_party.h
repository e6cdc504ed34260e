#pragma once

#include "platform/json/json_object.h"

#include <QString>

#include <optional>

namespace kestrio {

// One delivery address of the customer's organisation; `shipTo` is the number
// the ship-to filter selects by.
struct ShipToParty {
    std::optional<QString> name1;
    std::optional<QString> name2;
    std::optional<QString> street;
    std::optional<QString> houseNumber;
    std::optional<QString> postCode;
    std::optional<QString> city;
    std::optional<QString> shipTo;

    [[nodiscard]] JsonObject toJson() const;
    [[nodiscard]] static std::optional<ShipToParty> fromJson(const JsonObject &json,
                                                             QString *error = nullptr);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ShipToParty &, const ShipToParty &) = default;
};

} // namespace kestrio
