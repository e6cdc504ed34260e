/*
 * Wires the application settings into the API notifier. The live options, the two demonstration
 * log-ins and the four document addresses are read from AppSettings once and captured by value in
 * the two factories, so every later mode switch builds its strategy from that same snapshot
 * without reading the settings again.
 */
#include "api/provider/provider.h"

#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/live_strategy.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

namespace {

// The one loopback flag goes to both the backend and the CRM options, so plain HTTP on loopback is
// allowed for both or for neither.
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
    const DemoDocuments &configured = settings.demoDocuments;
    // FullyEncoded hands the document addresses on as percent-encoded text, e.g. a space in a path
    // becomes "%20".
    const DemoStrategy::ExampleDocuments documents{
        configured.certificateOfAnalysis.toString(QUrl::FullyEncoded),
        configured.safetyDataSheet.toString(QUrl::FullyEncoded),
        configured.isoCertificate.toString(QUrl::FullyEncoded),
        configured.technicalDataSheet.toString(QUrl::FullyEncoded)};
    return std::make_shared<ApiNotifier>([live] { return std::make_shared<LiveStrategy>(live); },
                                         [first, second, documents] {
                                             // Each demonstration strategy gets the default answer
                                             // delay, whatever the settings hold.
                                             return std::make_shared<DemoStrategy>(
                                                 first, second, DemoStrategy::defaultAnswerDelay, documents);
                                         });
}

// The factory loads the settings itself whenever the provider builds its value, so the notifier
// sees the settings as stored at that moment.
const Provider<std::shared_ptr<ApiNotifier>>
    apiNotifierProvider(QStringLiteral("apiNotifierProvider"),
                        [](ProviderRef &) { return makeApiNotifier(AppSettings::load()); });

} // namespace kestrio
