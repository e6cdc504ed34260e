#pragma once

#include <QString>

namespace kestrio {

// The kind of a user notification; only errors are notified.
enum class UserNotificationType { error };

// "UserNotificationType.error"
[[nodiscard]] inline QString toString(UserNotificationType)
{
    return QStringLiteral("UserNotificationType.error");
}

} // namespace kestrio
