#pragma once

#include "platform/state/notifier.h"
#include "settings/model/settings_notifier_state.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

class ApiNotifier;
class AppStateSwitch;
class LoginRepository;
class UserDataNotifier;
class UserNotificationsHandler;

// The state behind the settings dialog, and the log-out. None until the profile entry
// is first tapped.
class SettingsNotifier : public Notifier<std::optional<SettingsNotifierState>> {
    Q_OBJECT

public:
    // Empties the product cache of the logged-out user.
    using ClearProducts = std::function<void()>;

    SettingsNotifier(std::shared_ptr<LoginRepository> loginRepository,
                     std::shared_ptr<AppStateSwitch> appState, std::shared_ptr<UserDataNotifier> userData,
                     std::shared_ptr<ApiNotifier> api, ClearProducts clearProducts,
                     std::shared_ptr<UserNotificationsHandler> notifications, QObject *parent = nullptr);
    ~SettingsNotifier() override;

    // Always ends logged out in memory (log-in page, no user, live strategy), also when the
    // stored identifier or the session file cannot be deleted; that failure is reported
    // to the user. Never throws.
    QCoro::Task<> logout();

    // The demo-mode switch: the dialog's state and the current user's flag.
    void setProhibitOrder(bool value);

    // The ship-to filter chosen in the settings: the current user's selection, saved;
    // then shipToFilterApplied for the lists that filter by it. None on success, else
    // why saving failed, which is also reported to the user; the selection holds in
    // memory and the lists follow it all the same.
    QCoro::Task<std::optional<QString>> applyShipToFilter(QStringList selected);

    // The snapshot the dialog starts from: the current user's values ("" / false when
    // absent, none when nobody is logged in).
    static SettingsNotifierState stateFromUser(const std::optional<class UserData> &user);

Q_SIGNALS:
    // The stock and order-history lists filter again with the new selection.
    void shipToFilterApplied();

private:
    std::shared_ptr<LoginRepository> m_loginRepository;
    std::shared_ptr<AppStateSwitch> m_appState;
    std::shared_ptr<UserDataNotifier> m_userData;
    std::shared_ptr<ApiNotifier> m_api;
    ClearProducts m_clearProducts;
    std::shared_ptr<UserNotificationsHandler> m_notifications;
};

} // namespace kestrio
