#pragma once

#include <QString>

#include <optional>

namespace kestrio::api {

// One delivery address of the log-in answer. The session keeps its own record
// of the same name (kestrio::ShipToParty); the session store copies field by field.
struct ShipToParty {
    std::optional<QString> name1;
    std::optional<QString> name2;
    std::optional<QString> street;
    std::optional<QString> houseNumber;
    std::optional<QString> postCode;
    std::optional<QString> city;
    std::optional<QString> shipTo;

    friend bool operator==(const ShipToParty &, const ShipToParty &) = default;
};

} // namespace kestrio::api
