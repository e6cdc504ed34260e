#pragma once

#include "crm_common/api/api_response.h"
#include "platform/http/http_error.h"

#include <variant>

namespace crm_common {

// What an operation completes with: the answer with its model, or the HTTP
// client's error. Failures of writing the request or reading the answer are
// errors of kind other; nothing is thrown.
template<class T>
class ApiResult {
public:
    // An error of kind other without a message; waiting helpers need a default.
    ApiResult() : m_value(kestrio::HttpError()) {}
    ApiResult(ApiResponse<T> response) : m_value(std::move(response)) {}
    ApiResult(kestrio::HttpError error) : m_value(std::move(error)) {}

    [[nodiscard]] bool isOk() const { return m_value.index() == 0; }
    // Only valid when isOk().
    [[nodiscard]] const ApiResponse<T> &value() const { return std::get<0>(m_value); }
    // Only valid when !isOk().
    [[nodiscard]] const kestrio::HttpError &error() const { return std::get<1>(m_value); }

private:
    std::variant<ApiResponse<T>, kestrio::HttpError> m_value;
};

} // namespace crm_common
