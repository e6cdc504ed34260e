#pragma once

#include "platform/storage/secure_store_error.h"

#include <QString>

#include <optional>

namespace kestrio {

// A read from the protected storage: the value, none when there is no entry
// for the key, or the error.
struct SecureStoreReadResult {
    std::optional<QString> value;
    std::optional<SecureStoreError> error;

    [[nodiscard]] bool ok() const { return !error.has_value(); }

    friend bool operator==(const SecureStoreReadResult &, const SecureStoreReadResult &) = default;
};

} // namespace kestrio
