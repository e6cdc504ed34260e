#pragma once

#include <QString>

namespace kestrio {

// Why the protected storage could not do what was asked. An absent entry is
// not an error.
struct SecureStoreError {
    enum class Kind { notAvailable, accessDenied, other };

    Kind kind = Kind::other;
    QString message;

    friend bool operator==(const SecureStoreError &, const SecureStoreError &) = default;
};

} // namespace kestrio
