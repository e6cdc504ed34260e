#pragma once

#include "api/model/api_error_type.h"

#include <QString>

#include <optional>

namespace kestrio {

// The catalogue message of an error type, for the log-in page and the cart.
class ErrorDescription {
public:
    // None for `none`; every other value has a text in the current locale.
    [[nodiscard]] static std::optional<QString> description(ApiErrorType type);
};

} // namespace kestrio
