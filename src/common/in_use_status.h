#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// A cylinder's in-use flag as the backend sends it.
enum class InUseStatus {
    idle,
    inUse,
};

// None, "0" and "false" are idle; "1" and "true" in use. Any other text is
// rejected: the result is none and *error (when given) gets
// "Invalid filling status: " followed by the text.
[[nodiscard]] std::optional<InUseStatus> inUseStatusFromString(const std::optional<QString> &text,
                                                               QString *error = nullptr);
// "0" or "1", for diagnostics only.
[[nodiscard]] QString toString(InUseStatus status);

} // namespace kestrio
