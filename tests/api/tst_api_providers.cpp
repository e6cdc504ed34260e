/*
 * Tests how the provider container builds the Api object from the api notifier, the login
 * repository and the user data notifier. Each test replaces apiNotifierProvider with a fixed
 * notifier and loginRepositoryProvider with a repository that keeps secrets in memory and files
 * under a temporary directory. The first test changes the user data step by step and reads
 * apiProvider again each time, comparing pointers to see whether a new Api was built. The second
 * logs in through a demo notifier and then fetches deliveries through an Api it builds itself.
 */
#include "api/facade/api.h"
#include "api/provider/provider.h"
#include "api/strategies/demo/demo_strategy.h"
#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/memory_secure_store.h"
#include "recording_strategy.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrio;
using namespace std::chrono_literals;
using kestrio::test::await;
using kestrio::test::Fixture;

class TestApiProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void providerRebuildsOnlyForCustomerOrSalesOrganisation();
    void demoLoginThroughTheFacade();
};

void TestApiProviders::initTestCase()
{
    // Qt's test mode points the standard locations at test folders, so nothing is written into the
    // user's real profile.
    QStandardPaths::setTestModeEnabled(true);
}

void TestApiProviders::providerRebuildsOnlyForCustomerOrSalesOrganisation()
{
    QTemporaryDir dir;
    ProviderContainer container;
    Fixture f;
    container.overrideWithValue(apiNotifierProvider, f.notifier);
    // The factory and its path callback hold dir by reference, so dir must outlive the container
    // and anything it builds.
    container.overrideWith(loginRepositoryProvider, [&dir](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider),
                                                 std::make_shared<MemorySecureStore>(),
                                                 [&dir] { return std::optional<QString>(dir.path()); });
    });

    // No user data has been set yet, so the Api carries no ApiUserData.
    const std::shared_ptr<Api> first = container.read(apiProvider);
    QCOMPARE(first->userData(), std::nullopt);

    UserData user;
    user.email = QStringLiteral("me@x.example");
    user.customerNumber = QStringLiteral("4711");
    user.organisation = Organisation{QStringLiteral("0001"), std::nullopt};
    container.read(userDataNotifierProvider)->setUserData(user);
    // Customer number "4711" with organisation "0001" is a new key, so a different Api is
    // expected, holding exactly those two values.
    const std::shared_ptr<Api> second = container.read(apiProvider);
    QVERIFY(second != first);
    QCOMPARE(second->userData(), (ApiUserData{QStringLiteral("4711"), QStringLiteral("0001")}));

    // A change to the ship-to parties alone must not rebuild the Api: the same pointer comes back.
    user.selectedShipToParties = QStringList{QStringLiteral("000010001")};
    container.read(userDataNotifierProvider)->setUserData(user);
    QCOMPARE(container.read(apiProvider), second);

    // Switching the notifier to demo mode is also expected to keep the cached Api.
    f.notifier->enableDemoMode();
    QCOMPARE(container.read(apiProvider), second);

    // With both organisation fields empty, the rebuilt Api has no user data, even though the
    // customer number "4711" is still set.
    user.organisation = Organisation{std::nullopt, std::nullopt};
    container.read(userDataNotifierProvider)->setUserData(user);
    QCOMPARE(container.read(apiProvider)->userData(), std::nullopt);
}

void TestApiProviders::demoLoginThroughTheFacade()
{
    // No network at all: the live strategy of this notifier would fail the test.
    QTemporaryDir dir;
    ProviderContainer container;
    AppSettings settings;
    settings.demo1 =
        DemoLogin{QStringLiteral("demo@x.example"), QStringLiteral("900001"), QStringLiteral("pw")};
    settings.demo2 =
        DemoLogin{QStringLiteral("demo2@x.example"), QStringLiteral("900002"), QStringLiteral("pw")};
    // Both demo logins are set; the login below uses the first one's customer number, email and
    // password.
    auto notifier = makeApiNotifier(settings);
    container.overrideWithValue(apiNotifierProvider, notifier);
    container.overrideWith(loginRepositoryProvider, [&dir](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider),
                                                 std::make_shared<MemorySecureStore>(),
                                                 [&dir] { return std::optional<QString>(dir.path()); });
    });

    // Demo mode must be on before the login, so that the demo strategy answers and not the
    // network.
    notifier->enableDemoMode();
    auto repository = container.read(loginRepositoryProvider);
    // The arguments go in the order customer number, email, password.
    const LoginResult login = await(
        notifier->login(QStringLiteral("900001"), QStringLiteral("demo@x.example"), QStringLiteral("pw")));
    QVERIFY(login.success);
    QCOMPARE(login.data->customerNumber, QStringLiteral("900001"));

    // The Api is built directly rather than through apiProvider, with the demo customer number and
    // a fixed second value.
    Api api(notifier, ApiUserData{QStringLiteral("900001"), QStringLiteral("Example Customer")}, repository);
    const DeliveryResult deliveries = await(api.deliveries());
    QVERIFY(deliveries.success);
    // The test expects the demo strategy to supply exactly ten delivery elements.
    QCOMPARE(deliveries.data->elements.size(), 10);
}

KESTRIO_TEST_GUILESS_MAIN(TestApiProviders)
#include "tst_api_providers.moc"
