/*
 * Implements JsonValue's look-ups over its variant. Each as* function gives a value only when the
 * variant holds that alternative, and asDouble is the one that widens, taking an integer as well.
 * The to* functions wrap them with a fallback, while toArray and toObject return a function-local
 * static empty container when the type differs, so they can always return a reference. typeName
 * gives the words used in JsonObjectReader's messages.
 */
#include "platform/json/json_value.h"

namespace kestrio {

std::optional<bool> JsonValue::asBool() const
{
    if (const bool *value = std::get_if<bool>(&m_data))
        return *value;
    return std::nullopt;
}

std::optional<qint64> JsonValue::asInteger() const
{
    if (const qint64 *value = std::get_if<qint64>(&m_data))
        return *value;
    return std::nullopt;
}

std::optional<double> JsonValue::asDouble() const
{
    if (const double *value = std::get_if<double>(&m_data))
        return *value;
    if (const qint64 *value = std::get_if<qint64>(&m_data))
        return double(*value);
    return std::nullopt;
}

std::optional<QString> JsonValue::asString() const
{
    if (const QString *value = std::get_if<QString>(&m_data))
        return *value;
    return std::nullopt;
}

const JsonArray *JsonValue::asArray() const
{
    return std::get_if<JsonArray>(&m_data);
}

const JsonObject *JsonValue::asObject() const
{
    return std::get_if<JsonObject>(&m_data);
}

bool JsonValue::toBool(bool fallback) const
{
    // Any value other than a bool, including null or the string "true", gives the fallback.
    return asBool().value_or(fallback);
}

qint64 JsonValue::toInteger(qint64 fallback) const
{
    return asInteger().value_or(fallback);
}

double JsonValue::toDouble(double fallback) const
{
    return asDouble().value_or(fallback);
}

QString JsonValue::toString() const
{
    // Any value other than a string gives an empty string, with no fallback to choose.
    return asString().value_or(QString());
}

const JsonArray &JsonValue::toArray() const
{
    // For an array, the reference points into this value and stays valid only as long as the value
    // is neither destroyed nor reassigned.
    static const JsonArray empty;
    const JsonArray *array = asArray();
    return array ? *array : empty;
}

const JsonObject &JsonValue::toObject() const
{
    static const JsonObject empty;
    const JsonObject *object = asObject();
    return object ? *object : empty;
}

QString JsonValue::typeName(Type type)
{
    switch (type) {
    case Type::Null:
        return QStringLiteral("null");
    case Type::Bool:
        return QStringLiteral("boolean");
    case Type::Integer:
        return QStringLiteral("integer");
    case Type::Double:
        return QStringLiteral("double");
    case Type::String:
        return QStringLiteral("string");
    case Type::Array:
        return QStringLiteral("array");
    case Type::Object:
        return QStringLiteral("object");
    }
    // Only reached for a Type cast from a number outside the enumerators.
    return QString();
}

} // namespace kestrio
