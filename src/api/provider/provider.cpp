#include "api/provider/provider.h"

#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/live_strategy.h"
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

} // namespace

std::shared_ptr<ApiNotifier> makeApiNotifier(const AppSettings &settings)
{
    const LiveStrategy::Options live = liveOptions(settings);
    const DemoStrategy::DemoLogin first{settings.demo1.email, settings.demo1.customerNumber};
    const DemoStrategy::DemoLogin second{settings.demo2.email, settings.demo2.customerNumber};
    return std::make_shared<ApiNotifier>(
        [live] { return std::make_shared<LiveStrategy>(live); },
        [first, second] { return std::make_shared<DemoStrategy>(first, second); });
}

const Provider<std::shared_ptr<ApiNotifier>>
    apiNotifierProvider(QStringLiteral("apiNotifierProvider"),
                        [](ProviderRef &) { return makeApiNotifier(AppSettings::load()); });

} // namespace kestrio
