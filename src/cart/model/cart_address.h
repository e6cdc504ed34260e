#pragma once

#include "common/user/ship_to_party.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrio {

// One delivery address to choose from, made from a ship-to party of the
// user's organisation (its names are not taken over).
struct CartAddress {
    // Equal for equal address texts (street, number, post code, city), so
    // two ship-to parties at one place share it.
    qint64 id = 0;
    std::optional<QString> city{};
    std::optional<QString> street{};
    std::optional<QString> houseNumber{};
    std::optional<QString> postCode{};
    std::optional<QString> shipTo{};

    [[nodiscard]] static CartAddress fromShipToParty(const ShipToParty &party);
    // street " " house number, a line feed, post code " " city; a missing
    // part is written null.
    [[nodiscard]] static QString addressText(const ShipToParty &party);

    [[nodiscard]] QString toString() const;

    bool operator==(const CartAddress &) const = default;
};

size_t qHash(const CartAddress &value, size_t seed = 0) noexcept;

} // namespace kestrio
