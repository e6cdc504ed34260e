#pragma once

#include <QString>

namespace kestrio::api {

// One role name of the logged-in user, e.g. "EOrderCustomer".
struct Role {
    QString name;

    friend bool operator==(const Role &, const Role &) = default;
};

} // namespace kestrio::api
