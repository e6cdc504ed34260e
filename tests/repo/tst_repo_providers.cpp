/*
 * Tests how the product and documents repositories read from a ProviderContainer follow the
 * session. Each test overrides the API notifier with a strategy that counts its delivery requests.
 * The first test also swaps in a manual clock and an API that watches sessionProvider, then checks
 * that a session change yields new repositories and that the old one stops fetching. The second,
 * data-driven test leaves the session empty or fills it partly, then checks that no deliveries are
 * requested and how many user notifications arrive.
 */
#include "api/provider/provider.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "login/repository/login_repository.h"
#include "platform/state/notifier.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/memory_secure_store.h"
#include "platform/time/clock.h"
#include "repo/provider/provider.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

namespace {

// Answers the deliveries with one cylinder and records what it was given.
class OneCylinderStrategy : public ApiStrategy {
public:
    // Counts deliveries calls so the tests can tell whether a repository actually reached the API;
    // lastDid and lastVkorg record which session values were passed on.
    int deliveryCalls = 0;
    QString lastDid;
    QString lastVkorg;

    QCoro::Task<LoginResult> login(QString, QString, QString) override
    {
        co_return LoginResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString>, std::optional<QString>,
                                           QString vkorg) override
    {
        ++deliveryCalls;
        lastDid = did;
        lastVkorg = vkorg;
        DeliveryElement e;
        e.materialNumber = QStringLiteral("102532101");
        e.shipTo = QStringLiteral("4711");
        e.deliveryDate = QStringLiteral("20230105");
        e.cylinderNumber = QStringLiteral("D1");
        e.orderNumber = QStringLiteral("O1");
        e.deliverNoteNumber = QStringLiteral("N1");
        // Exactly one element is returned, so a stream that has loaded reports a size of 1.
        co_return DeliveryResult::ok(DeliveryData{{e}});
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int, QString, int, QString,
                                                         QString) override
    {
        co_return BarcodeStatusResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString, QString) override
    {
        co_return QelvoDocsResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString, QList<QelvoDocsIdentifier>) override
    {
        co_return QelvoDocsBatchResult::ok({});
    }
    QCoro::Task<PdfDownloadResult> downloadPdf(QString, QString, QString) override
    {
        co_return PdfDownloadResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<EOrderResult> order(QString, EOrder) override
    {
        co_return EOrderResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<RequestResult> request(QString, RequestRequest) override { co_return RequestResult{}; }
};

class StoredDid : public AccessIdentifierSource {
public:
    // Always yields the same identifier, which the first test expects to find in the deliveries
    // call.
    QCoro::Task<std::optional<QString>> getDID() override { co_return QStringLiteral("did-1"); }
};

class ManualClock : public Clock {
public:
    // Starts well above zero and moves only when a test changes it, so the tests decide how old
    // the data is; wallNow still follows the real clock.
    std::chrono::milliseconds now{5'000'000};
    [[nodiscard]] std::chrono::milliseconds monotonicNow() const override { return now; }
    [[nodiscard]] QDateTime wallNow() const override { return QDateTime::currentDateTime(); }
};

// Stands for the logged-in customer: each log-in or log-out changes it.
const Provider<std::shared_ptr<Notifier<int>>> sessionProvider(QStringLiteral("sessionProvider"),
                                                               [](ProviderRef &) {
                                                                   // The value is only a change signal: the tests rely
                                                                   // on providers that watch it being rebuilt when its
                                                                   // state is set.
                                                                   return std::make_shared<Notifier<int>>(0);
                                                               });

} // namespace

class TestRepoProviders : public QObject {
    Q_OBJECT

public:
    // A heap fault must end the run at once: the crash handler's stack trace would wait
    // forever for the allocator's lock.
    static void initMain() { qputenv("QTEST_DISABLE_CRASH_HANDLER", "1"); }

private Q_SLOTS:
    // Keeps QStandardPaths in its test locations, so the run does not touch the user's real
    // directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void repositoriesStartAfreshWithEachSession();
    void fetchRefusedForMissingSessionData_data();
    void fetchRefusedForMissingSessionData();
};

void TestRepoProviders::repositoriesStartAfreshWithEachSession()
{
    auto strategy = std::make_shared<OneCylinderStrategy>();
    auto clock = std::make_shared<ManualClock>();
    ProviderContainer container;
    // The same ManualClock is kept in a local variable so the test can advance it later.
    container.overrideWithValue(repositoryClockProvider, std::shared_ptr<Clock>(clock));
    container.overrideWith(apiNotifierProvider, [strategy](ProviderRef &) {
        return std::make_shared<ApiNotifier>([strategy] { return strategy; },
                                             [strategy] { return strategy; });
    });
    container.overrideWith(apiProvider, [](ProviderRef &ref) {
        // Watching the session ties this API to it, and the repositories built on apiProvider are
        // expected to be rebuilt along with it.
        ref.watch(sessionProvider);
        return std::make_shared<Api>(ref.read(apiNotifierProvider), ApiUserData{u"C1"_s, u"0001"_s},
                                     std::make_shared<StoredDid>());
    });

    const auto first = container.read(productRepositoryProvider);
    const auto firstDocuments = container.read(documentsRepositoryProvider);
    QVERIFY(first);
    // Reading twice without a session change must return the same instance.
    QCOMPARE(container.read(productRepositoryProvider), first);

    const auto stream = first->allStream();
    // QTRY_COMPARE spins the event loop until the asynchronous fetch delivers the one cylinder.
    QTRY_COMPARE(stream->value()->size(), 1);
    QCOMPARE(strategy->deliveryCalls, 1);
    QCOMPARE(strategy->lastDid, QStringLiteral("did-1"));
    // The vkorg comes from the second field of ApiUserData, and the DID comes from StoredDid.
    QCOMPARE(strategy->lastVkorg, QStringLiteral("0001"));
    QVERIFY(!first->dataTooOld());

    // Log-out: the facade is made anew, and with it both repositories.
    container.read(sessionProvider)->setState(1);
    const auto second = container.read(productRepositoryProvider);
    QVERIFY(second != first);
    QVERIFY(container.read(documentsRepositoryProvider) != firstDocuments);
    QVERIFY(second->fullProducts().isEmpty());
    // A new repository holds no data, so it counts as too old, unlike the first one after its
    // fetch.
    QVERIFY(second->dataTooOld());

    // The old repository was disposed: however old its data get, it fetches nothing.
    clock->now += std::chrono::hours(2);
    // Asking the old repository for its stream after the clock jump must not reach the strategy;
    // runQueued drains pending work before the count is checked.
    const auto late = first->allStream();
    test::runQueued();
    QCOMPARE(strategy->deliveryCalls, 1);

    // The new repository fetches on its own, bringing the call count to 2.
    const auto fresh = second->allStream();
    QTRY_COMPARE(fresh->value()->size(), 1);
    QCOMPARE(strategy->deliveryCalls, 2);
}

// The facade refuses the deliveries both when nobody is logged in (the program's next
// repository asks right after the log-out) and when the user's organisation has no
// name: only the logged-in user is told, who would otherwise face an empty stock.
void TestRepoProviders::fetchRefusedForMissingSessionData_data()
{
    // notices is the number of user notifications each row expects.
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("notices");
    QTest::newRow("nobody logged in") << false << 0;
    QTest::newRow("logged in, organisation without a name") << true << 1;
}

void TestRepoProviders::fetchRefusedForMissingSessionData()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, notices);
    auto strategy = std::make_shared<OneCylinderStrategy>();
    auto store = std::make_shared<MemorySecureStore>();
    ProviderContainer container;
    container.overrideWith(apiNotifierProvider, [strategy](ProviderRef &) {
        return std::make_shared<ApiNotifier>([strategy] { return strategy; },
                                             [strategy] { return strategy; });
    });
    container.overrideWith(loginRepositoryProvider, [store](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider), store);
    });
    if (loggedIn) {
        // A stored DID and user data make the session look logged in, while the organisation's
        // name is left empty.
        store->setEntry(LoginRepository::didKey, u"did-1"_s);
        UserData user;
        user.email = u"anna@example.com"_s;
        user.customerNumber = u"C1"_s;
        user.organisation = Organisation{std::nullopt, QList<ShipToParty>()};
        container.read(userDataNotifierProvider)->setUserData(user);
    }
    QList<UserNotification> seen;
    QObject context;
    // The subscription is bound to context and lives until the end of the test, collecting every
    // notification that arrives.
    auto subscription =
        container.read(userNotificationsHandlerProvider)
            ->userNotificationStream()
            .subscribe(&context, [&seen](const UserNotification &notice) { seen.append(notice); });

    const auto repository = container.read(productRepositoryProvider);
    const auto stream = repository->getAllProductsGroupedByMaterialNumberStream({});
    // Waits until the stream holds any value, even though the fetch itself is refused.
    QTRY_VERIFY(stream->value().has_value());
    test::runQueued();
    // Neither row may reach the strategy: the refusal comes before any deliveries call.
    QCOMPARE(strategy->deliveryCalls, 0);
    QCOMPARE(seen.size(), notices);
    // A refused fetch for a logged-in user is reported as a network error.
    if (notices > 0)
        QCOMPARE(seen.first().errorType, std::optional(UserApiErrorType::network));
}

KESTRIO_TEST_GUILESS_MAIN(TestRepoProviders)
#include "tst_repo_providers.moc"
