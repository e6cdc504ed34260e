#pragma once

#include "platform/http/http_error.h"
#include "platform/records/client/record_response.h"

#include <variant>

namespace kestrio::records {

// What an operation completes with: the answer with its model, or the HTTP
// client's error. Failures of writing the request or reading the answer are
// errors of kind other; nothing is thrown.
template <class T> class RecordResult {
public:
    // An error of kind other without a message; waiting helpers need a default.
    RecordResult()
        : m_value(HttpError())
    {
    }
    RecordResult(RecordResponse<T> response)
        : m_value(std::move(response))
    {
    }
    RecordResult(HttpError error)
        : m_value(std::move(error))
    {
    }

    [[nodiscard]] bool isOk() const { return m_value.index() == 0; }
    // Only valid when isOk().
    [[nodiscard]] const RecordResponse<T> &value() const { return std::get<0>(m_value); }
    // Only valid when !isOk().
    [[nodiscard]] const HttpError &error() const { return std::get<1>(m_value); }

private:
    std::variant<RecordResponse<T>, HttpError> m_value;
};

} // namespace kestrio::records
