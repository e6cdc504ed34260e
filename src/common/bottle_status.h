#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The one status of a cylinder that the user sees and changes. The order is
// the order of the status drop-down.
enum class BottleStatus {
    full,
    inUse,
    empty,
};

// In use first (whatever the filling), then full when filled, else empty.
// An in-use text that does not parse gives none and *error (when given) the
// reason, "Invalid filling status: " and the text.
[[nodiscard]] std::optional<BottleStatus> bottleStatusFromStrings(const std::optional<QString> &filling,
                                                                  const std::optional<QString> &inUse,
                                                                  QString *error = nullptr);
// For views: an in-use text that does not parse is ignored, the status comes
// from the filling flag alone, and a debug line says why.
[[nodiscard]] BottleStatus bottleStatusFromStringsOrFilling(const std::optional<QString> &filling,
                                                            const std::optional<QString> &inUse);
// The flags a status change sends: filling 1 for full and in use, in use 1 only for in use.
[[nodiscard]] int fillingFlagOf(BottleStatus status);
[[nodiscard]] int inUseFlagOf(BottleStatus status);
// "0" empty, "1" full, "2" in use, for diagnostics only.
[[nodiscard]] QString toString(BottleStatus status);

} // namespace kestrio
