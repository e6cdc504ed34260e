/*
 * Builds a provider container that acts as if a user were logged in, for the settings tests. The
 * constructor replaces the API, login repository and app-state providers, and by default the
 * settings provider too, so that product clears are counted. logIn then puts the identifier into
 * the shared in-memory store, the user into the session file, and both the user and the logged-in
 * state into memory. Tests read providers from the container and call logIn before anything that
 * needs a user.
 */
#pragma once

#include "api/provider/provider.h"
#include "app/app_state_notifier.h"
#include "common/user/user_data.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "login/repository/login_repository.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/memory_secure_store.h"
#include "settings/provider/settings_notifier_provider.h"

#include <QFile>
#include <QTemporaryDir>

namespace kestrio::test {

// A provider container with a logged-in user: the access identifier in an in-memory
// store and the session file in a temporary folder.
struct SettingsFixture {
    // Declared before sessionPath, so the folder exists when the path is built from it.
    QTemporaryDir dir;
    ProviderContainer container;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    // The repository's lambda reads this field on every call. Assigning a new path later therefore
    // changes where the session is saved.
    QString sessionPath = dir.filePath(LoginRepository::sessionFileName);
    int productClears = 0;

    // With countProductClears off, the program's own settings provider is used.
    explicit SettingsFixture(bool countProductClears = true)
    {
        container.overrideWithValue(apiNotifierProvider, makeApiNotifier(AppSettings{}));
        // These lambdas capture this, so the fixture must stay where it was built for as long as
        // the container uses them.
        container.overrideWith(loginRepositoryProvider, [this](ProviderRef &ref) {
            return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider), store,
                                                     [this] { return std::optional<QString>(sessionPath); });
        });
        container.overrideWith(appStateProvider, [](ProviderRef &) {
            return std::make_shared<AppStateNotifier>(
                []() -> QCoro::Task<AppState> { co_return AppState::loggedIn; });
        });
        if (!countProductClears)
            return;
        // Replaces the program's product-clear action with a counter, which the logout tests check
        // after logout.
        container.overrideWith(settingNotifierProvider, [this](ProviderRef &ref) {
            return std::make_shared<SettingsNotifier>(
                ref.read(loginRepositoryProvider), ref.read(appStateProvider),
                ref.read(userDataNotifierProvider), ref.read(apiNotifierProvider),
                [this] { ++productClears; }, ref.read(userNotificationsHandlerProvider));
        });
    }

    static UserData sampleUser()
    {
        UserData user;
        user.email = QStringLiteral("anna@example.com");
        user.customerNumber = QStringLiteral("100200");
        user.customerName = QStringLiteral("Example Gases Ltd");
        Organisation organisation;
        organisation.name = QStringLiteral("1000");
        ShipToParty a;
        a.shipTo = QStringLiteral("5001");
        ShipToParty noNumber;
        noNumber.name1 = QStringLiteral("No number");
        ShipToParty b;
        b.shipTo = QStringLiteral("5002");
        ShipToParty c;
        c.shipTo = QStringLiteral("5003");
        // The party without a number sits between numbered ones, so code that lists ship-to
        // numbers must skip it. The choices come out as 5001, 5002, 5003.
        organisation.shipToParties = QList<ShipToParty>{a, noNumber, b, c};
        user.organisation = organisation;
        return user;
    }

    // Logs the user in as the session store would have: identifier, file, memory.
    void logIn(const UserData &user = sampleUser(), bool demo = false)
    {
        store->setEntry(LoginRepository::didKey, QStringLiteral("did-123"));
        QFile file(sessionPath);
        // A failed open is not reported; the following steps still put the user in memory.
        if (file.open(QIODevice::WriteOnly))
            file.write(user.toJsonText());
        file.close();
        container.read(userDataNotifierProvider)->setUserData(user);
        container.read(appStateProvider)->setAppState(AppState::loggedIn);
        if (demo)
            container.read(apiNotifierProvider)->enableDemoMode();
    }
};

} // namespace kestrio::test
