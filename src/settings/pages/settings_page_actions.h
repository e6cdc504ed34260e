#pragma once

#include <functional>

namespace kestrio {

// What the settings page's controls do.
struct SettingsPageActions {
    std::function<void()> switchCustomer;
    std::function<void(bool)> demoModeChanged;
    std::function<void()> editFilters;
    std::function<void()> logout;
};

} // namespace kestrio
