#include "common/user_data_notifier.h"

#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"

#include <QDebug>

namespace kestrio {

UserDataNotifier::UserDataNotifier(std::shared_ptr<LoginRepository> loginRepository, QObject *parent)
    : Notifier<std::optional<UserData>>(std::nullopt, parent)
    , m_loginRepository(std::move(loginRepository))
{
}

QCoro::Task<std::optional<QString>> UserDataNotifier::setSelectedShipToParty(QStringList selected)
{
    if (!state())
        co_return std::nullopt;
    UserData user = *state();
    user.selectedShipToParties = std::move(selected);
    setState(std::move(user));
    co_return co_await saveCurrent();
}

QCoro::Task<std::optional<QString>> UserDataNotifier::setProhibitOrder(bool value)
{
    if (!state())
        co_return std::nullopt;
    UserData user = *state();
    user.prohibitOrder = value;
    setState(std::move(user));
    co_return co_await saveCurrent();
}

QCoro::Task<std::optional<QString>> UserDataNotifier::saveCurrent()
{
    // The state as it is now: a later change saves itself again.
    const std::optional<UserData> user = state();
    if (!user || !m_loginRepository)
        co_return std::nullopt;
    const std::shared_ptr<LoginRepository> repository = m_loginRepository;
    std::optional<QString> error = co_await repository->saveUserData(*user);
    if (error)
        qWarning() << "Session file cannot be saved:" << *error;
    co_return error;
}

std::optional<QString> UserDataNotifier::getVkOrg() const
{
    if (!state() || !state()->organisation)
        return std::nullopt;
    return state()->organisation->name;
}

const Provider<std::shared_ptr<UserDataNotifier>>
    userDataNotifierProvider(QStringLiteral("userDataNotifierProvider"), [](ProviderRef &ref) {
        return std::make_shared<UserDataNotifier>(ref.read(loginRepositoryProvider));
    });

} // namespace kestrio
