#pragma once

#include "platform/records/record_error.h"

#include <utility>
#include <variant>

namespace kestrio::records {

// A value or the RecordError that kept it from being made. Records report
// failures as values so that nothing throws through the request path.
template <class T> class Result {
public:
    Result(const T &value)
        : m_data(std::in_place_index<0>, value)
    {
    }
    Result(T &&value)
        : m_data(std::in_place_index<0>, std::move(value))
    {
    }
    Result(const RecordError &error)
        : m_data(std::in_place_index<1>, error)
    {
    }
    Result(RecordError &&error)
        : m_data(std::in_place_index<1>, std::move(error))
    {
    }

    [[nodiscard]] bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Asking for the value of a failure (or the error of a success) is a caller bug.
    [[nodiscard]] const T &value() const & { return std::get<0>(m_data); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_data)); }
    [[nodiscard]] const RecordError &error() const { return std::get<1>(m_data); }

private:
    std::variant<T, RecordError> m_data;
};

} // namespace kestrio::records
