#include "settings/provider/settings_notifier_provider.h"

#include "api/provider/provider.h"
#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

const Provider<std::shared_ptr<SettingsNotifier>> settingNotifierProvider(
    QStringLiteral("settingNotifierProvider"), [](ProviderRef &ref) {
        return std::make_shared<SettingsNotifier>(ref.read(loginRepositoryProvider), ref.read(appStateProvider),
                                                  ref.read(userDataNotifierProvider), ref.read(apiNotifierProvider),
                                                  SettingsNotifier::ClearProducts(),
                                                  ref.read(userNotificationsHandlerProvider));
    });

} // namespace kestrio
