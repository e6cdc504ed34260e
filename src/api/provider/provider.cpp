#include "api/provider/provider.h"

#include "api/apis/demo_strategy.h"
#include "api/apis/live_strategy.h"
#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

namespace {

LiveStrategy::Options liveOptions(const AppSettings &settings)
{
    LiveStrategy::Options options;
    options.backendBaseUrl = settings.backendBaseUrl;
    options.allowLoopbackHttp = settings.allowPlainHttpOnLoopback;
    options.crm.baseUrl = settings.crmBaseUrl;
    options.crm.accessToken = settings.crmAccessToken;
    options.crm.allowLoopbackHttp = settings.allowPlainHttpOnLoopback;
    return options;
}

std::optional<ApiUserData> apiUserDataOf(const std::shared_ptr<UserDataNotifier> &notifier)
{
    const std::optional<UserData> &user = notifier->state();
    if (!user || !user->organisation || !user->organisation->name)
        return std::nullopt;
    return ApiUserData{user->customerNumber, *user->organisation->name};
}

} // namespace

std::shared_ptr<ApiNotifier> makeApiNotifier(const AppSettings &settings)
{
    const LiveStrategy::Options live = liveOptions(settings);
    const DemoStrategy::DemoLogin first{settings.demo1.email, settings.demo1.customerNumber};
    const DemoStrategy::DemoLogin second{settings.demo2.email, settings.demo2.customerNumber};
    return std::make_shared<ApiNotifier>([live] { return std::make_shared<LiveStrategy>(live); },
                                         [first, second] { return std::make_shared<DemoStrategy>(first, second); });
}

const Provider<std::shared_ptr<ApiNotifier>> apiNotifierProvider(
    QStringLiteral("apiNotifierProvider"), [](ProviderRef &) { return makeApiNotifier(AppSettings::load()); });

const Provider<std::shared_ptr<Api>> apiProvider(QStringLiteral("apiProvider"), [](ProviderRef &ref) {
    const std::optional<ApiUserData> userData = ref.watch(userDataNotifierProvider.select(&apiUserDataOf));
    std::shared_ptr<LoginRepository> loginRepository = ref.read(loginRepositoryProvider);
    // The notifier object, not its state: a switch of mode rebuilds nothing.
    ref.watch(apiNotifierProvider.select([](const std::shared_ptr<ApiNotifier> &notifier) { return notifier.get(); }));
    return std::make_shared<Api>(ref.read(apiNotifierProvider), userData, std::move(loginRepository));
});

} // namespace kestrio
