#pragma once

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// What the facade needs of the logged-in user: the customer number and the
// sales organisation (the name of the user's organisation).
struct ApiUserData {
    QString customerNumber;
    QString vkorg;

    friend bool operator==(const ApiUserData &, const ApiUserData &) = default;
    friend size_t qHash(const ApiUserData &data, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, data.customerNumber, data.vkorg);
    }
};

} // namespace kestrio
