#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <vector>

namespace kestrio {

class JsonValue;

// An ordered JSON array. Its members are defined out of line because JsonValue
// holds arrays itself and is not complete here.
class JsonArray {
public:
    using const_iterator = std::vector<JsonValue>::const_iterator;

    JsonArray();
    JsonArray(std::initializer_list<JsonValue> values);
    JsonArray(const JsonArray &other);
    JsonArray(JsonArray &&other) noexcept;
    JsonArray &operator=(const JsonArray &other);
    JsonArray &operator=(JsonArray &&other) noexcept;
    ~JsonArray();

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const;
    // Out-of-range indices are a caller error: checked with Q_ASSERT.
    [[nodiscard]] const JsonValue &at(qsizetype index) const;
    [[nodiscard]] const JsonValue &operator[](qsizetype index) const;

    void append(const JsonValue &value);
    void append(JsonValue &&value);
    void reserve(qsizetype count);

    [[nodiscard]] const_iterator begin() const;
    [[nodiscard]] const_iterator end() const;

    friend bool operator==(const JsonArray &a, const JsonArray &b);

private:
    std::vector<JsonValue> m_values;
};

} // namespace kestrio

#include "platform/json/json_value.h"
