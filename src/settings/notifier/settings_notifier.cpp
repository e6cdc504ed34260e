#include "settings/notifier/settings_notifier.h"

#include "api/notifier/api_notifier.h"
#include "common/app_state_switch.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "login/repository/login_repository.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

SettingsNotifier::SettingsNotifier(std::shared_ptr<LoginRepository> loginRepository,
                                   std::shared_ptr<AppStateSwitch> appState,
                                   std::shared_ptr<UserDataNotifier> userData,
                                   std::shared_ptr<ApiNotifier> api, ClearProducts clearProducts,
                                   std::shared_ptr<UserNotificationsHandler> notifications, QObject *parent)
    : Notifier(std::nullopt, parent)
    , m_loginRepository(std::move(loginRepository))
    , m_appState(std::move(appState))
    , m_userData(std::move(userData))
    , m_api(std::move(api))
    , m_clearProducts(std::move(clearProducts))
    , m_notifications(std::move(notifications))
{
}

SettingsNotifier::~SettingsNotifier() = default;

SettingsNotifierState SettingsNotifier::stateFromUser(const std::optional<UserData> &user)
{
    if (!user)
        return SettingsNotifierState{};
    return SettingsNotifierState{user->email, user->customerName, user->customerNumber, user->prohibitOrder};
}

QCoro::Task<> SettingsNotifier::logout()
{
    // Everything the log-out needs stays alive until it ends, even if the provider
    // container lets this notifier go meanwhile.
    const auto loginRepository = m_loginRepository;
    const auto appState = m_appState;
    const auto userData = m_userData;
    const auto api = m_api;
    const auto notifications = m_notifications;

    if (m_clearProducts)
        m_clearProducts();

    std::optional<QString> failure;
    try {
        if (loginRepository)
            failure = co_await loginRepository->logout();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }

    // A session left on disk must not leave the user logged in on screen: the next
    // start-up decides again from what is stored.
    if (appState)
        appState->setAppState(AppState::loggedOut);
    if (userData)
        userData->setUserData(std::nullopt);
    if (api)
        api->disableDemoMode();

    if (failure) {
        qWarning() << "Log-out could not remove the stored session:" << *failure;
        if (notifications)
            notifications->addErrorMessage(S::api_error_unknown());
    }
}

void SettingsNotifier::setProhibitOrder(bool value)
{
    if (state())
        setState(state()->copyWith(std::nullopt, std::nullopt, std::nullopt, value));
    // Not saved here: the flag reaches the session file with the next ship-to choice.
    if (m_userData)
        m_userData->setProhibitOrder(value);
}

QCoro::Task<std::optional<QString>> SettingsNotifier::applyShipToFilter(QStringList selected)
{
    QPointer<SettingsNotifier> self(this);
    const auto userData = m_userData;
    const auto notifications = m_notifications;
    if (!userData)
        co_return std::nullopt;
    std::optional<QString> failure;
    try {
        failure = co_await userData->setSelectedShipToParty(std::move(selected));
    } catch (...) {
        failure = QStringLiteral("unexpected error");
    }
    if (failure) {
        qWarning() << "Ship-to selection not saved:" << *failure;
        if (notifications)
            notifications->addErrorMessage(S::api_error_unknown());
    }
    // The selection is the current user's in memory even when it could not be saved,
    // so the lists follow it either way.
    if (self)
        Q_EMIT shipToFilterApplied();
    co_return failure;
}

} // namespace kestrio
