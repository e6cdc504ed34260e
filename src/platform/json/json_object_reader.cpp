/*
 * Reads typed fields from one borrowed JsonObject and turns each missing, null or mistyped field
 * into a message that names the context and the key. Every public reader goes through field, which
 * applies the presence rule, the null rule and the type check in that order, and then read or
 * readStringList takes the value out. Because fail keeps only the first message, a caller can read
 * all fields, use or ignore the returned nones, and check ok() at the end without later problems
 * hiding the earliest one.
 */
#include "platform/json/json_object_reader.h"

namespace kestrio {

// m_object is a reference, which is why the rvalue constructor is deleted: the object must outlive
// the reader.
JsonObjectReader::JsonObjectReader(const JsonObject &object, QString context)
    : m_object(object)
    , m_context(std::move(context))
{
}

void JsonObjectReader::fail(const QString &key, const QString &message)
{
    // Later failures are dropped, so the message always points at the first problem in the order
    // the fields were read.
    if (!m_error.isEmpty())
        return;
    // Example: context "UserData" and key "email" give "UserData.email: missing"; an empty context
    // leaves "email: missing".
    const QString path = m_context.isEmpty() ? key : m_context % u'.' % key;
    m_error = path % u": " % message;
}

const JsonValue *JsonObjectReader::field(const QString &key, Presence presence, NullIs null,
                                         JsonValue::Type expected)
{
    // Absent, null and mismatched fields all return nullptr; only ok() and error() tell the caller
    // which one happened.
    const JsonValue *value = m_object.find(key);
    if (!value) {
        if (presence == Presence::Required)
            fail(key, QStringLiteral("missing"));
        return nullptr;
    }
    if (value->isNull()) {
        // An optional field with NullIs::Absent falls through without an error, so null reads
        // exactly like a missing key.
        if (presence == Presence::Required || null == NullIs::Error)
            fail(key, QStringLiteral("must not be null"));
        return nullptr;
    }
    // An integer satisfies a double request, but a double never satisfies an integer one: 3.0 in
    // an integer field fails with "expected integer, got double".
    const bool matches =
        value->type() == expected
        || (expected == JsonValue::Type::Double && value->type() == JsonValue::Type::Integer);
    if (!matches) {
        fail(key,
             u"expected " % JsonValue::typeName(expected) % u", got " % JsonValue::typeName(value->type()));
        return nullptr;
    }
    return value;
}

template <typename T, typename Get>
std::optional<T> JsonObjectReader::read(const QString &key, Presence presence, NullIs null,
                                        JsonValue::Type expected, Get get)
{
    // get only runs on a value already of the expected type, so the to* fallbacks never take
    // effect here.
    const JsonValue *value = field(key, presence, null, expected);
    if (!value)
        return std::nullopt;
    return get(*value);
}

std::optional<QStringList> JsonObjectReader::readStringList(const QString &key, Presence presence,
                                                            NullIs null)
{
    const JsonValue *value = field(key, presence, null, JsonValue::Type::Array);
    if (!value)
        return std::nullopt;
    QStringList result;
    result.reserve(value->toArray().size());
    for (const JsonValue &element : value->toArray()) {
        // One wrong element fails the whole list: ["a", 2] records "key: expected a list of
        // strings, found integer" and returns none, not a partial list.
        if (!element.isString()) {
            fail(key, u"expected a list of strings, found " % JsonValue::typeName(element.type()));
            return std::nullopt;
        }
        result.append(element.toString());
    }
    return result;
}

std::optional<QString> JsonObjectReader::requiredString(const QString &key)
{
    return read<QString>(key, Presence::Required, NullIs::Error, JsonValue::Type::String,
                         [](const JsonValue &v) { return v.toString(); });
}

std::optional<QString> JsonObjectReader::optionalString(const QString &key, NullIs null)
{
    return read<QString>(key, Presence::Optional, null, JsonValue::Type::String,
                         [](const JsonValue &v) { return v.toString(); });
}

std::optional<bool> JsonObjectReader::requiredBool(const QString &key)
{
    return read<bool>(key, Presence::Required, NullIs::Error, JsonValue::Type::Bool,
                      [](const JsonValue &v) { return v.toBool(); });
}

std::optional<bool> JsonObjectReader::optionalBool(const QString &key, NullIs null)
{
    return read<bool>(key, Presence::Optional, null, JsonValue::Type::Bool,
                      [](const JsonValue &v) { return v.toBool(); });
}

std::optional<qint64> JsonObjectReader::requiredInteger(const QString &key)
{
    return read<qint64>(key, Presence::Required, NullIs::Error, JsonValue::Type::Integer,
                        [](const JsonValue &v) { return v.toInteger(); });
}

std::optional<qint64> JsonObjectReader::optionalInteger(const QString &key, NullIs null)
{
    return read<qint64>(key, Presence::Optional, null, JsonValue::Type::Integer,
                        [](const JsonValue &v) { return v.toInteger(); });
}

std::optional<double> JsonObjectReader::requiredDouble(const QString &key)
{
    // An integer field is accepted and widened, so integers above 2^53 in magnitude may come back
    // rounded.
    return read<double>(key, Presence::Required, NullIs::Error, JsonValue::Type::Double,
                        [](const JsonValue &v) { return v.toDouble(); });
}

std::optional<double> JsonObjectReader::optionalDouble(const QString &key, NullIs null)
{
    return read<double>(key, Presence::Optional, null, JsonValue::Type::Double,
                        [](const JsonValue &v) { return v.toDouble(); });
}

std::optional<JsonArray> JsonObjectReader::requiredArray(const QString &key)
{
    return read<JsonArray>(key, Presence::Required, NullIs::Error, JsonValue::Type::Array,
                           [](const JsonValue &v) { return v.toArray(); });
}

std::optional<JsonArray> JsonObjectReader::optionalArray(const QString &key, NullIs null)
{
    return read<JsonArray>(key, Presence::Optional, null, JsonValue::Type::Array,
                           [](const JsonValue &v) { return v.toArray(); });
}

std::optional<JsonObject> JsonObjectReader::requiredObject(const QString &key)
{
    return read<JsonObject>(key, Presence::Required, NullIs::Error, JsonValue::Type::Object,
                            [](const JsonValue &v) { return v.toObject(); });
}

std::optional<JsonObject> JsonObjectReader::optionalObject(const QString &key, NullIs null)
{
    return read<JsonObject>(key, Presence::Optional, null, JsonValue::Type::Object,
                            [](const JsonValue &v) { return v.toObject(); });
}

std::optional<QStringList> JsonObjectReader::requiredStringList(const QString &key)
{
    // Missing, null, a non-array or any non-string element makes this an error.
    return readStringList(key, Presence::Required, NullIs::Error);
}

std::optional<QStringList> JsonObjectReader::optionalStringList(const QString &key, NullIs null)
{
    return readStringList(key, Presence::Optional, null);
}

} // namespace kestrio
