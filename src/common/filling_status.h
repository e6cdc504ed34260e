#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// A cylinder's filling flag as the backend sends it.
enum class FillingStatus {
    empty,
    filled,
};

// "1" or "true" is filled; anything else, none included, is empty. Never fails.
[[nodiscard]] FillingStatus fillingStatusFromString(const std::optional<QString> &text);
// "0" or "1", for diagnostics only.
[[nodiscard]] QString toString(FillingStatus status);

} // namespace kestrio
