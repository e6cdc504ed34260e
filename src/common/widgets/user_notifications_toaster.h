#pragma once

#include "widgets/foundation/single_child_host.h"

#include <QColor>
#include <QPointer>

#include <memory>

namespace kestrio {

class UserNotificationsHandler;
struct UserNotification;

// Wraps the pages and shows every user notification as a red snack bar in the
// nearest ScaffoldMessenger; a new one replaces the bar on screen. It stays in
// place while the pages change, so no notification after start is missed.
class UserNotificationsToaster : public SingleChildHost {
    Q_OBJECT

public:
    UserNotificationsToaster(std::shared_ptr<UserNotificationsHandler> handler, QWidget *child,
                             QWidget *parent = nullptr);

    // The error type's catalogue text (after the filling-status text for a
    // failed status change), or the notification's own message when the
    // error type has none.
    [[nodiscard]] static QString textFor(const UserNotification &notification);
    // ThemeExtras.redColor, or the standard red when the theme has no extras.
    [[nodiscard]] static QColor backgroundColor();

private:
    void show(const UserNotification &notification);

    std::shared_ptr<UserNotificationsHandler> m_handler;
};

} // namespace kestrio
