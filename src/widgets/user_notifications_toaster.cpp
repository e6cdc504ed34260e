/*
 * Hosts a child widget and shows each notification from the handler's stream as a snack bar
 * through the nearest ScaffoldMessenger, hiding the bar shown before it.
 */
#include "widgets/user_notifications_toaster.h"

#include "common/user_notification.h"
#include "common/user_notifications_handler.h"
#include "theme/apply_theme.h"
#include "widgets/scaffold_messenger.h"
#include "widgets/snack_bar.h"

namespace kestrio {

UserNotificationsToaster::UserNotificationsToaster(std::shared_ptr<UserNotificationsHandler> handler,
                                                   QWidget *child, QWidget *parent)
    : SingleChildHost(parent), m_handler(std::move(handler))
{
    if (child)
        setContent(child);
    // With no handler nothing is subscribed, and the host only shows its child.
    if (m_handler) {
        m_handler->userNotificationStream().subscribe(
            this, [this](const UserNotification &notification) { show(notification); });
    }
}

QColor UserNotificationsToaster::backgroundColor()
{
    const Theme &theme = currentTheme();
    // Without theme extras a fixed colour is used.
    return theme.extras ? theme.extras->redColor : QColor::fromRgba(0xFFF44336);
}

void UserNotificationsToaster::show(const UserNotification &notification)
{
    ScaffoldMessenger *messenger = ScaffoldMessenger::of(this);
    // With no messenger above the host, the notification is dropped.
    if (!messenger)
        return;
    SnackBar bar;
    bar.text = notification.displayText();
    bar.backgroundColor = backgroundColor();
    messenger->hideCurrentSnackBar();
    messenger->showSnackBar(bar);
}

} // namespace kestrio
