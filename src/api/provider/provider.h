#pragma once

#include "api/facade/api.h"
#include "api/notifier/api_notifier.h"
#include "platform/state/provider.h"

#include <memory>

namespace kestrio {

class AppSettings;

// The API state holder, made once and kept for the whole run; it starts live.
extern const Provider<std::shared_ptr<ApiNotifier>> apiNotifierProvider;

// The facade, made anew when the user's customer number or sales
// organisation changes (log-in, log-out); a switch of mode does not rebuild it.
extern const Provider<std::shared_ptr<Api>> apiProvider;

// The notifier as the settings configure it: live strategies on the backend
// and CRM locations, demonstration strategies with the two demonstration log-ins.
[[nodiscard]] std::shared_ptr<ApiNotifier> makeApiNotifier(const AppSettings &settings);

} // namespace kestrio
