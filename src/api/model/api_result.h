#pragma once

#include "api/model/api_error_type.h"

#include <QString>

#include <optional>
#include <utility>

namespace kestrio {

// The common shape of every operation's result. Success always carries
// errorType none; a failure carries no data.
template <typename T> struct ApiResult {
    std::optional<T> data;
    bool success = false;
    ApiErrorType errorType = ApiErrorType::unknown;
    // Only the live status change fills it, with the text of an unexpected failure.
    std::optional<QString> errorMessage;

    [[nodiscard]] static ApiResult ok(T value)
    {
        return ApiResult{std::move(value), true, ApiErrorType::none, std::nullopt};
    }
    [[nodiscard]] static ApiResult failure(ApiErrorType type, std::optional<QString> message = std::nullopt)
    {
        return ApiResult{std::nullopt, false, type, std::move(message)};
    }

    friend bool operator==(const ApiResult &, const ApiResult &) = default;
};

} // namespace kestrio
