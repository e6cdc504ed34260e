#include "common/app_state_switch.h"

#include "app/app_state_notifier.h"
#include "platform/state/provider_ref.h"

// Log-in and log-out switch the application's state, which the application holds.
namespace kestrio {

const Provider<std::shared_ptr<AppStateSwitch>>
    appStateSwitchProvider(QStringLiteral("appStateSwitchProvider"),
                           [](ProviderRef &ref) -> std::shared_ptr<AppStateSwitch> {
                               // Read, not watched: every change of the state is a change
                               // of the notifier.
                               return ref.read(appStateProvider);
                           });

} // namespace kestrio
