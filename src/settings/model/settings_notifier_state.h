#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// What the settings dialog shows: a snapshot of the current user taken when the dialog
// opens; only the demo-mode switch changes it afterwards. Never stored.
struct SettingsNotifierState {
    QString email;
    std::optional<QString> costumerName;
    QString costumerNumber;
    // The "Demo Mode" switch: on means ordering is prohibited.
    bool prohibitOrder = false;

    [[nodiscard]] SettingsNotifierState
    copyWith(std::optional<QString> email = std::nullopt,
             std::optional<std::optional<QString>> costumerName = std::nullopt,
             std::optional<QString> costumerNumber = std::nullopt,
             std::optional<bool> prohibitOrder = std::nullopt) const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const SettingsNotifierState &, const SettingsNotifierState &) = default;
};

size_t qHash(const SettingsNotifierState &state, size_t seed = 0);

} // namespace kestrio
