#pragma once

#include "platform/json/json_array.h"
#include "platform/json/json_object.h"

#include <QString>
#include <QStringBuilder>

#include <concepts>
#include <cstddef>
#include <optional>
#include <variant>

namespace kestrio {

// One JSON value. Integers and doubles are distinct types so that a whole
// number written as 3 is read back as an integer and 3.0 as a double.
class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    // Templates so that pointers and numbers never slip into bool by conversion.
    template <std::same_as<bool> B>
    JsonValue(B value)
        : m_data(bool(value))
    {
    }
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonValue(I value)
        : m_data(qint64(value))
    {
    }
    template <std::floating_point F>
    JsonValue(F value)
        : m_data(double(value))
    {
    }
    JsonValue(const QString &value)
        : m_data(value)
    {
    }
    JsonValue(QString &&value)
        : m_data(std::move(value))
    {
    }
    JsonValue(const char *utf8)
        : m_data(QString::fromUtf8(utf8))
    {
    }
    JsonValue(QLatin1StringView value)
        : m_data(QString(value))
    {
    }
    JsonValue(QStringView value)
        : m_data(value.toString())
    {
    }
    template <typename A, typename B>
    JsonValue(const QStringBuilder<A, B> &value)
        : m_data(QString(value))
    {
    }
    JsonValue(const JsonArray &value)
        : m_data(value)
    {
    }
    JsonValue(JsonArray &&value)
        : m_data(std::move(value))
    {
    }
    JsonValue(const JsonObject &value)
        : m_data(value)
    {
    }
    JsonValue(JsonObject &&value)
        : m_data(std::move(value))
    {
    }
    template <typename T> JsonValue(const std::optional<T> &value)
    {
        if (value)
            *this = JsonValue(*value);
    }

    [[nodiscard]] Type type() const { return Type(m_data.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isInteger() const { return type() == Type::Integer; }
    [[nodiscard]] bool isDouble() const { return type() == Type::Double; }
    [[nodiscard]] bool isNumber() const { return isInteger() || isDouble(); }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // Strict look-ups: a value only when the JSON type matches; asDouble also
    // takes an integer, since every integer is a number.
    [[nodiscard]] std::optional<bool> asBool() const;
    [[nodiscard]] std::optional<qint64> asInteger() const;
    [[nodiscard]] std::optional<double> asDouble() const;
    [[nodiscard]] std::optional<QString> asString() const;
    [[nodiscard]] const JsonArray *asArray() const;
    [[nodiscard]] const JsonObject *asObject() const;

    // Lenient look-ups with a fallback for values the caller has checked already.
    [[nodiscard]] bool toBool(bool fallback = false) const;
    [[nodiscard]] qint64 toInteger(qint64 fallback = 0) const;
    [[nodiscard]] double toDouble(double fallback = 0) const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const JsonArray &toArray() const;
    [[nodiscard]] const JsonObject &toObject() const;

    [[nodiscard]] static QString typeName(Type type);

    friend bool operator==(const JsonValue &a, const JsonValue &b) = default;

private:
    // Index order matches Type.
    std::variant<std::monostate, bool, qint64, double, QString, JsonArray, JsonObject> m_data;
};

} // namespace kestrio
