#pragma once

#include "platform/state/provider.h"
#include "settings/notifier/settings_notifier.h"

#include <memory>

namespace kestrio {

// Made at the first tap on the profile entry and kept for the whole run; its state
// survives log-out.
extern const Provider<std::shared_ptr<SettingsNotifier>> settingNotifierProvider;

} // namespace kestrio
