/*
 * Publishes error notifications onto the handler's broadcast stream and registers the provider
 * that builds the handler.
 */
#include "common/user_notifications_handler.h"

#include "platform/state/provider_ref.h"

namespace kestrio {

void UserNotificationsHandler::addErrorMessage(const QString &message)
{
    // With no task or error type set, the notification's text is the message exactly as given.
    m_stream.publish(UserNotification{message, UserNotificationType::error, std::nullopt, std::nullopt});
}

void UserNotificationsHandler::addErrorWithTaskTypeAndErrorType(const QString &message, UserTaskType taskType,
                                                                UserApiErrorType errorType)
{
    m_stream.publish(UserNotification{message, UserNotificationType::error, taskType, errorType});
}

const Provider<std::shared_ptr<UserNotificationsHandler>>
    userNotificationsHandlerProvider(QStringLiteral("userNotificationsHandlerProvider"), [](ProviderRef &) {
        return std::make_shared<UserNotificationsHandler>();
    });

} // namespace kestrio
