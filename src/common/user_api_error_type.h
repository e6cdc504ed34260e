#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The kind of failure of a user notification; the same values in the same
// order as ApiErrorType, so one maps to the other by name.
enum class UserApiErrorType {
    none,
    network,
    server,
    userInput,
    unknown,
    forbidden,
    missingAuthData,
    notFound
};

// The value's name alone ("network").
[[nodiscard]] QString userApiErrorTypeName(UserApiErrorType type);
// "UserApiErrorType.network"
[[nodiscard]] QString toString(UserApiErrorType type);
// The value of that name, or none.
[[nodiscard]] std::optional<UserApiErrorType> userApiErrorTypeFromName(const QString &name);

} // namespace kestrio
