/*
 * Defines JsonArray as a thin wrapper over std::vector<JsonValue>, where JsonValue is complete, so
 * the defaulted copy, move and destructor can be instantiated.
 */
#include "platform/json/json_array.h"

namespace kestrio {

JsonArray::JsonArray() = default;
JsonArray::JsonArray(std::initializer_list<JsonValue> values)
    : m_values(values)
{
}
JsonArray::JsonArray(const JsonArray &other) = default;
JsonArray::JsonArray(JsonArray &&other) noexcept = default;
JsonArray &JsonArray::operator=(const JsonArray &other) = default;
JsonArray &JsonArray::operator=(JsonArray &&other) noexcept = default;
JsonArray::~JsonArray() = default;

qsizetype JsonArray::size() const
{
    return qsizetype(m_values.size());
}

bool JsonArray::isEmpty() const
{
    return m_values.empty();
}

const JsonValue &JsonArray::at(qsizetype index) const
{
    // Where Q_ASSERT is disabled (QT_NO_DEBUG), no check remains, so the caller alone must keep
    // index within 0 to size() - 1.
    Q_ASSERT(index >= 0 && index < size());
    return m_values[size_t(index)];
}

const JsonValue &JsonArray::operator[](qsizetype index) const
{
    return at(index);
}

void JsonArray::append(const JsonValue &value)
{
    m_values.push_back(value);
}

void JsonArray::append(JsonValue &&value)
{
    m_values.push_back(std::move(value));
}

void JsonArray::reserve(qsizetype count)
{
    m_values.reserve(size_t(count));
}

JsonArray::const_iterator JsonArray::begin() const
{
    return m_values.begin();
}

JsonArray::const_iterator JsonArray::end() const
{
    return m_values.end();
}

bool operator==(const JsonArray &a, const JsonArray &b)
{
    // Two arrays are equal when they hold the same values in the same order, compared by
    // JsonValue's ==.
    return a.m_values == b.m_values;
}

} // namespace kestrio
