#pragma once

#include "platform/json/json_object.h"

#include <QString>

#include <optional>

namespace kestrio {

// One role name of the logged-in user, as kept in the session file.
struct Role {
    std::optional<QString> name;

    [[nodiscard]] JsonObject toJson() const;
    // None when the object breaks the reading rules; *error then says why.
    [[nodiscard]] static std::optional<Role> fromJson(const JsonObject &json, QString *error = nullptr);
    // "Role(name: EOrderCustomer)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Role &, const Role &) = default;
};

} // namespace kestrio
