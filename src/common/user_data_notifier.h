#pragma once

#include "common/user/user_data.h"
#include "common/user_data_store.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kestrio {

// The current user: none until the start-up decision or a log-in puts one in,
// none again after log-out. A ship-to choice saves the whole user in the
// session file.
class UserDataNotifier : public Notifier<std::optional<UserData>> {
public:
    explicit UserDataNotifier(std::shared_ptr<UserDataStore> store, QObject *parent = nullptr);

    void setUserData(std::optional<UserData> user) { setState(std::move(user)); }

    // Without a current user nothing happens. Otherwise the new selection is
    // the state at once and the call ends when it is saved; none on success,
    // else why saving failed (the new state stays in memory).
    QCoro::Task<std::optional<QString>> setSelectedShipToParty(QStringList selected);
    // The settings' "Demo Mode" switch, in memory only: it reaches the session
    // file with the next save of the whole user (the next ship-to choice), so a
    // run that ends before that starts again with the value stored before.
    void setProhibitOrder(bool value);

    // The current user's sales organisation, or none.
    [[nodiscard]] std::optional<QString> getVkOrg() const;

private:
    QCoro::Task<std::optional<QString>> saveCurrent();

    std::shared_ptr<UserDataStore> m_store;
};

// Made in app/composition, which hands it the log-in's session store.
extern const Provider<std::shared_ptr<UserDataNotifier>> userDataNotifierProvider;

} // namespace kestrio
