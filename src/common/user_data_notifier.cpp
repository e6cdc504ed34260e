/*
 * Keeps the current user as notifier state. Each change copies the state, edits one field and sets
 * the copy back. setSelectedShipToParty then saves the new state through the store, while
 * setProhibitOrder changes memory only. saveCurrent takes the state as it is before awaiting the
 * store and logs a failed save.
 */
#include "common/user_data_notifier.h"

#include <QDebug>

namespace kestrio {

UserDataNotifier::UserDataNotifier(std::shared_ptr<UserDataStore> store, QObject *parent)
    : Notifier<std::optional<UserData>>(std::nullopt, parent)
    , m_store(std::move(store))
{
}

QCoro::Task<std::optional<QString>> UserDataNotifier::setSelectedShipToParty(QStringList selected)
{
    if (!state())
        co_return std::nullopt;
    // Copied, because the state is only replaced through setState.
    UserData user = *state();
    user.selectedShipToParties = std::move(selected);
    setState(std::move(user));
    co_return co_await saveCurrent();
}

void UserDataNotifier::setProhibitOrder(bool value)
{
    if (!state())
        return;
    UserData user = *state();
    user.prohibitOrder = value;
    setState(std::move(user));
}

QCoro::Task<std::optional<QString>> UserDataNotifier::saveCurrent()
{
    // The state as it is now: a later change saves itself again.
    const std::optional<UserData> user = state();
    if (!user || !m_store)
        co_return std::nullopt;
    // A local copy of the shared pointer keeps the store alive across the await.
    const std::shared_ptr<UserDataStore> store = m_store;
    std::optional<QString> error = co_await store->saveUserData(*user);
    if (error)
        qWarning() << "Session file cannot be saved:" << *error;
    co_return error;
}

std::optional<QString> UserDataNotifier::getVkOrg() const
{
    // None when there is no user or the user has no organisation.
    if (!state() || !state()->organisation)
        return std::nullopt;
    return state()->organisation->name;
}

} // namespace kestrio
