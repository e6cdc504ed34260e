/*
 * Subscribes to the handler's stream once at construction. For each notification it builds a snack
 * bar from textFor and backgroundColor and shows it through the nearest ScaffoldMessenger.
 */
#include "common/widgets/user_notifications_toaster.h"

#include "common/user_notification.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar.h"

namespace kestrio {

namespace {

// Same mapping as UserNotification's: none and unmatched values give no text, so textFor falls
// back to the message.
std::optional<QString> errorText(UserApiErrorType type)
{
    switch (type) {
    case UserApiErrorType::none:
        return std::nullopt;
    case UserApiErrorType::network:
        return S::api_error_network();
    case UserApiErrorType::server:
        return S::api_error_server();
    case UserApiErrorType::userInput:
        return S::api_error_invalid_input();
    case UserApiErrorType::unknown:
        return S::api_error_unknown();
    case UserApiErrorType::forbidden:
        return S::api_error_forbidden();
    case UserApiErrorType::missingAuthData:
        return S::api_error_authorization_missing();
    case UserApiErrorType::notFound:
        return S::api_error_not_found();
    }
    return std::nullopt;
}

} // namespace

UserNotificationsToaster::UserNotificationsToaster(std::shared_ptr<UserNotificationsHandler> handler,
                                                   QWidget *child, QWidget *parent)
    : SingleChildHost(parent)
    , m_handler(std::move(handler))
{
    // A null child leaves the host empty.
    if (child)
        setContent(child);
    // With a null handler nothing is subscribed, and this widget never shows a bar.
    if (m_handler) {
        m_handler->userNotificationStream().subscribe(
            this, [this](const UserNotification &notification) { show(notification); });
    }
}

QColor UserNotificationsToaster::backgroundColor()
{
    const Theme &theme = currentTheme();
    return theme.extras ? theme.extras->redColor : QColor::fromRgba(0xFFF44336);
}

QString UserNotificationsToaster::textFor(const UserNotification &notification)
{
    const std::optional<QString> error =
        notification.errorType ? errorText(*notification.errorType) : std::nullopt;
    if (!error)
        return notification.message;
    // E.g. updateBarcodeStatus with a server error gives the filling-status text, a space, then
    // the server-error text; any other task type gives the error text alone.
    if (notification.taskType == UserTaskType::updateBarcodeStatus)
        return S::api_general_task_error_update_filling_status() % u' ' % *error;
    return *error;
}

void UserNotificationsToaster::show(const UserNotification &notification)
{
    ScaffoldMessenger *messenger = ScaffoldMessenger::of(this);
    // When no messenger is found, the notification is dropped.
    if (!messenger)
        return;
    SnackBar bar;
    bar.text = textFor(notification);
    bar.backgroundColor = backgroundColor();
    // Hidden before showing, which is what makes a new notification replace the bar on screen.
    messenger->hideCurrentSnackBar();
    messenger->showSnackBar(bar);
}

} // namespace kestrio
