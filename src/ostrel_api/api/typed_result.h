#pragma once

#include "ostrel_api/api/typed_response.h"
#include "platform/http/http_error.h"

#include <variant>

namespace ostrel_api {

// The outcome of one backend operation: the decoded answer or the HTTP
// client's error (a status outside 2xx, no connection, a time-out, or an
// answer that could not be read: kind other carrying the response).
template<class T>
class TypedResult {
public:
    // An error of kind other until assigned (awaiting needs a default value).
    TypedResult() : m_value(std::in_place_index<1>) {}
    TypedResult(TypedResponse<T> response) : m_value(std::move(response)) {}
    TypedResult(kestrio::HttpError error) : m_value(std::move(error)) {}

    [[nodiscard]] bool isOk() const { return m_value.index() == 0; }
    [[nodiscard]] const TypedResponse<T> &response() const { return std::get<0>(m_value); }
    [[nodiscard]] const kestrio::HttpError &error() const { return std::get<1>(m_value); }

private:
    std::variant<TypedResponse<T>, kestrio::HttpError> m_value;
};

} // namespace ostrel_api
