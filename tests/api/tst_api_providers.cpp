#include "api/api/api.h"
#include "api/apis/demo_strategy.h"
#include "api/provider/provider.h"
#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/memory_secure_store.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrio;
using namespace std::chrono_literals;

namespace {

template<class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// Records what reaches the strategy; answers success for everything.
class RecordingStrategy : public ApiStrategy {
public:
    QStringList calls;
    QString lastDid;
    QString lastVkorg;
    std::optional<EOrder> lastOrder;
    bool sawLocaleOrShipTo = false;

    QCoro::Task<LoginResult> login(QString, QString, QString) override
    {
        calls << QStringLiteral("login");
        co_return LoginResult::ok(LoginData{});
    }
    QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString> locale, std::optional<QString> shipTo,
                                           QString vkorg) override
    {
        calls << QStringLiteral("deliveries");
        lastDid = did;
        lastVkorg = vkorg;
        sawLocaleOrShipTo = sawLocaleOrShipTo || locale || shipTo;
        co_return DeliveryResult::ok(DeliveryData{});
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int, QString did, int, QString,
                                                         QString vkorg) override
    {
        calls << QStringLiteral("updateBarcodeStatus");
        lastDid = did;
        lastVkorg = vkorg;
        co_return BarcodeStatusResult::ok(BarcodeStatusData{});
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString, QString did) override
    {
        calls << QStringLiteral("qelvoDocs");
        lastDid = did;
        co_return QelvoDocsResult::ok(QelvoDocsData{});
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString did, QList<QelvoDocsIdentifier>) override
    {
        calls << QStringLiteral("qelvoDocsBatch");
        lastDid = did;
        co_return QelvoDocsBatchResult::ok({});
    }
    QCoro::Task<PdfDownloadResult> downloadPdf(QString did, QString, QString localPath) override
    {
        calls << QStringLiteral("downloadPdf");
        lastDid = did;
        co_return PdfDownloadResult::ok(localPath);
    }
    QCoro::Task<EOrderResult> order(QString did, EOrder order) override
    {
        calls << QStringLiteral("order");
        lastDid = did;
        lastOrder = order;
        co_return EOrderResult::ok(EOrderConfirmation{});
    }
    QCoro::Task<RequestResult> request(QString, RequestRequest) override
    {
        calls << QStringLiteral("request");
        co_return RequestResult::ok();
    }
};

struct Fixture {
    std::shared_ptr<RecordingStrategy> live = std::make_shared<RecordingStrategy>();
    std::shared_ptr<RecordingStrategy> demo = std::make_shared<RecordingStrategy>();
    std::shared_ptr<ApiNotifier> notifier = std::make_shared<ApiNotifier>([this] { return live; },
                                                                          [this] { return demo; });
};

} // namespace

class TestApiProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void providerRebuildsOnlyForCustomerOrSalesOrganisation();
    void demoLoginThroughTheFacade();
};

void TestApiProviders::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestApiProviders::providerRebuildsOnlyForCustomerOrSalesOrganisation()
{
    QTemporaryDir dir;
    ProviderContainer container;
    Fixture f;
    container.overrideWithValue(apiNotifierProvider, f.notifier);
    container.overrideWith(loginRepositoryProvider, [&dir](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider), std::make_shared<MemorySecureStore>(),
                                                 [&dir] { return std::optional<QString>(dir.path()); });
    });

    const std::shared_ptr<Api> first = container.read(apiProvider);
    QCOMPARE(first->userData(), std::nullopt);

    UserData user;
    user.email = QStringLiteral("me@x.example");
    user.customerNumber = QStringLiteral("4711");
    user.organisation = Organisation{QStringLiteral("0001"), std::nullopt};
    container.read(userDataNotifierProvider)->setUserData(user);
    const std::shared_ptr<Api> second = container.read(apiProvider);
    QVERIFY(second != first);
    QCOMPARE(second->userData(), (ApiUserData{QStringLiteral("4711"), QStringLiteral("0001")}));

    user.selectedShipToParties = QStringList{QStringLiteral("000010001")};
    container.read(userDataNotifierProvider)->setUserData(user);
    QCOMPARE(container.read(apiProvider), second);

    f.notifier->enableDemoMode();
    QCOMPARE(container.read(apiProvider), second);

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
    settings.demo1 = DemoLogin{QStringLiteral("demo@x.example"), QStringLiteral("900001"), QStringLiteral("pw")};
    settings.demo2 = DemoLogin{QStringLiteral("demo2@x.example"), QStringLiteral("900002"), QStringLiteral("pw")};
    auto notifier = makeApiNotifier(settings);
    container.overrideWithValue(apiNotifierProvider, notifier);
    container.overrideWith(loginRepositoryProvider, [&dir](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider), std::make_shared<MemorySecureStore>(),
                                                 [&dir] { return std::optional<QString>(dir.path()); });
    });

    notifier->enableDemoMode();
    auto repository = container.read(loginRepositoryProvider);
    const LoginResult login = await(notifier->login(QStringLiteral("900001"), QStringLiteral("demo@x.example"),
                                                    QStringLiteral("pw")));
    QVERIFY(login.success);
    QCOMPARE(login.data->customerNumber, QStringLiteral("900001"));

    Api api(notifier, ApiUserData{QStringLiteral("900001"), QStringLiteral("Example Customer")}, repository);
    const DeliveryResult deliveries = await(api.deliveries());
    QVERIFY(deliveries.success);
    QCOMPARE(deliveries.data->elements.size(), 10);
}

QTEST_GUILESS_MAIN(TestApiProviders)
#include "tst_api_providers.moc"
