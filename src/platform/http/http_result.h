#pragma once

#include "platform/http/http_error.h"
#include "platform/http/response.h"

#include <variant>

namespace kestrio {

// Either the response of a request or its error.
class HttpResult {
public:
    // An error of kind other without a message; coroutine tasks need a default.
    HttpResult()
        : m_value(HttpError())
    {
    }
    HttpResult(Response response)
        : m_value(std::move(response))
    {
    }
    HttpResult(HttpError error)
        : m_value(std::move(error))
    {
    }

    [[nodiscard]] bool isOk() const { return std::holds_alternative<Response>(m_value); }
    // Only valid when isOk().
    [[nodiscard]] const Response &response() const { return std::get<Response>(m_value); }
    // Only valid when !isOk().
    [[nodiscard]] const HttpError &error() const { return std::get<HttpError>(m_value); }

    friend bool operator==(const HttpResult &, const HttpResult &) = default;

private:
    std::variant<Response, HttpError> m_value;
};

} // namespace kestrio
