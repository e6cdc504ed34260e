#pragma once

#include "api/model/api_error_type.h"
#include "api/model/request_result_error.h"

#include <QString>

#include <optional>

namespace kestrio {

// The result of a request to the CRM. A failure with errorType none exists
// only together with a requestResultError.
struct RequestResult {
    bool success = false;
    ApiErrorType errorType = ApiErrorType::unknown;
    std::optional<QString> errorMessage;
    std::optional<RequestResultError> requestResultError;

    [[nodiscard]] static RequestResult ok()
    {
        return RequestResult{true, ApiErrorType::none, std::nullopt, std::nullopt};
    }
    [[nodiscard]] static RequestResult failure(ApiErrorType type)
    {
        return RequestResult{false, type, std::nullopt, std::nullopt};
    }
    [[nodiscard]] static RequestResult contactNotFound()
    {
        return RequestResult{false, ApiErrorType::none, std::nullopt, RequestResultError::contactNotFound};
    }

    friend bool operator==(const RequestResult &, const RequestResult &) = default;
};

} // namespace kestrio
