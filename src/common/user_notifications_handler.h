#pragma once

#include "common/user_api_error_type.h"
#include "common/user_notification.h"
#include "common/user_task_type.h"
#include "platform/state/provider.h"
#include "platform/streams/broadcast.h"

#include <QString>

#include <memory>

namespace kestrio {

// The program-wide channel of failures for the user. A notification reaches
// the subscribers in a later step of the event loop, never inside the
// publishing call; one published while nobody listens is lost.
class UserNotificationsHandler {
public:
    void addErrorMessage(const QString &message);
    void addErrorWithTaskTypeAndErrorType(const QString &message, UserTaskType taskType,
                                          UserApiErrorType errorType);

    [[nodiscard]] Broadcast<UserNotification> &userNotificationStream() { return m_stream; }

private:
    Broadcast<UserNotification> m_stream;
};

// One handler for the whole run.
extern const Provider<std::shared_ptr<UserNotificationsHandler>> userNotificationsHandlerProvider;

} // namespace kestrio
