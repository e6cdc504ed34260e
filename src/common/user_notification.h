#pragma once

#include "common/user_api_error_type.h"
#include "common/user_notification_type.h"
#include "common/user_task_type.h"

#include <QString>

#include <optional>

namespace kestrio {

// One failure for the user to see. No equality: every published notification
// is a new one, so the same failure twice is shown twice.
struct UserNotification {
    // Shown only when errorType gives no text of its own.
    QString message;
    UserNotificationType type = UserNotificationType::error;
    std::optional<UserTaskType> taskType;
    std::optional<UserApiErrorType> errorType;
};

} // namespace kestrio
