#include "settings/provider/settings_notifier_provider.h"

#include "api/provider/provider.h"
#include "common/app_state_switch.h"
#include "common/ship_to_lists.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"

namespace kestrio {

namespace {

// The repository is made anew at every log-in, so the current one is looked up when
// the log-out runs; one that does not exist has nothing to clear.
SettingsNotifier::ClearProducts clearProductsOf(ProviderContainer &container)
{
    return [&container] {
        if (container.exists(productRepositoryProvider))
            container.read(productRepositoryProvider)->clear();
    };
}

} // namespace

const Provider<std::shared_ptr<SettingsNotifier>>
    settingNotifierProvider(QStringLiteral("settingNotifierProvider"), [](ProviderRef &ref) {
        auto settings = std::make_shared<SettingsNotifier>(
            ref.read(loginRepositoryProvider), ref.read(appStateSwitchProvider),
            ref.read(userDataNotifierProvider), ref.read(apiNotifierProvider),
            clearProductsOf(ref.container()), ref.read(userNotificationsHandlerProvider));
        // The lists made for the current log-in, looked up when the selection changes.
        ProviderContainer &container = ref.container();
        QObject::connect(
            settings.get(), &SettingsNotifier::shipToFilterApplied, settings.get(), [&container] {
                container.read(shipToListsProvider)->filterAgain(ShipToLists::First::orderHistory);
            });
        return settings;
    });

} // namespace kestrio
