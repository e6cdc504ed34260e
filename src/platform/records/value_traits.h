/*
 * Specializations of ValueTraits give each field value type the same static functions: a type name
 * used in messages, write to a JsonValue, strict read from one, equality, a 32-bit hash and
 * display text. List and map traits call their element's traits, so reading nested containers
 * descends level by level. On failure, each container level wraps the inner error in a
 * Deserialization error through detail::wrap, except Format errors, which pass through unchanged.
 * Nulls are refused before any element read. Writing stops at the first element that fails and
 * returns that error unwrapped.
 */
#pragma once

#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"
#include "platform/records/date.h"
#include "platform/records/enum_table.h"
#include "platform/records/hash_combine.h"
#include "platform/records/iso_date_time.h"
#include "platform/records/ordered_map.h"
#include "platform/records/result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringBuilder>

namespace kestrio::records {

// How a field's value type is named, written, read, compared, hashed and shown.
// One specialization per kind of field: text, whole number, double, flag,
// date-time, Date, enumeration, raw JSON, list, map (and records, in record.h).
template <class T> struct ValueTraits;

// Only the OrderedMap read looks at these options. Neither container passes them on to its element
// reads, so a map nested inside a list or a map is read with the defaults.
struct ReadOptions {
    // A JSON null among a map's values counts as an absent entry instead of
    // failing the reading (the CRM answers null for unset properties).
    bool nullMapValuesAbsent = false;
};

namespace detail {

// Builds a run of blanks of the given width; for example, a depth of 4 gives four spaces.
inline QString indent(int depth)
{
    return QString(depth, u' ');
}

// The parser's format error passes through unwrapped; everything else is
// wrapped once at each level it passes.
inline RecordError wrap(const QString &type, const JsonValue &input, const RecordError &inner)
{
    // A bad date-time inside a List<DateTime> therefore comes back as the bare Format error, not
    // as a Deserialization("List<DateTime>") around it.
    if (inner.kind() == RecordError::Kind::Format)
        return inner;
    return RecordError::deserialization(type, input, inner);
}

inline RecordError wrongType(const QString &type, const JsonValue &input, JsonValue::Type expected)
{
    // Reading the text "3" as an int gives Deserialization("int") around an Argument error that
    // names the expected and the actual JSON types through JsonValue::typeName.
    return RecordError::deserialization(
        type, input,
        RecordError::argument(QStringLiteral("expected a JSON ") % JsonValue::typeName(expected)
                              % QStringLiteral(" but got ") % JsonValue::typeName(input.type())));
}

inline RecordError nullValue(const QString &type)
{
    // Callers wrap this in a Deserialization error for the containing type. A null inside a
    // List<int> names "int" here and "List<int>" in the wrapper.
    return RecordError::argument(QStringLiteral("a JSON null where a value of \"") % type
                                 % QStringLiteral("\" is needed"));
}

} // namespace detail

template <> struct ValueTraits<QString> {
    static QString typeName() { return QStringLiteral("String"); }
    static Result<JsonValue> write(const QString &v) { return JsonValue(v); }
    static Result<QString> read(const JsonValue &json, ReadOptions = {})
    {
        if (std::optional<QString> v = json.asString())
            return *v;
        return detail::wrongType(typeName(), json, JsonValue::Type::String);
    }
    static bool equal(const QString &a, const QString &b) { return a == b; }
    // Qt's hash is narrowed to 32 bits so it combines through HashCombine like the other traits'
    // hashes.
    static quint32 hash(const QString &v) { return quint32(QT_PREPEND_NAMESPACE(qHash)(v)); }
    // Scalar types ignore the depth, and text is shown as it is, without quotes.
    static QString text(const QString &v, int) { return v; }
};

template <> struct ValueTraits<qint64> {
    static QString typeName() { return QStringLiteral("int"); }
    static Result<JsonValue> write(qint64 v) { return JsonValue(v); }
    // Only a JSON integer: 3.0 or "3" is refused, not converted.
    static Result<qint64> read(const JsonValue &json, ReadOptions = {})
    {
        if (std::optional<qint64> v = json.asInteger())
            return *v;
        return detail::wrongType(typeName(), json, JsonValue::Type::Integer);
    }
    static bool equal(qint64 a, qint64 b) { return a == b; }
    static quint32 hash(qint64 v) { return quint32(QT_PREPEND_NAMESPACE(qHash)(v)); }
    static QString text(qint64 v, int) { return QString::number(v); }
};

template <> struct ValueTraits<double> {
    static QString typeName() { return QStringLiteral("double"); }
    static Result<JsonValue> write(double v) { return JsonValue(v); }
    static Result<double> read(const JsonValue &json, ReadOptions = {})
    {
        if (std::optional<double> v = json.asDouble())
            return *v;
        return detail::wrongType(typeName(), json, JsonValue::Type::Double);
    }
    // This is plain ==, so a NaN field is unequal to itself and 0.0 equals -0.0.
    static bool equal(double a, double b) { return a == b; }
    static quint32 hash(double v) { return quint32(QT_PREPEND_NAMESPACE(qHash)(v)); }
    static QString text(double v, int) { return QString::number(v); }
};

template <> struct ValueTraits<bool> {
    static QString typeName() { return QStringLiteral("bool"); }
    static Result<JsonValue> write(bool v) { return JsonValue(v); }
    static Result<bool> read(const JsonValue &json, ReadOptions = {})
    {
        if (std::optional<bool> v = json.asBool())
            return *v;
        return detail::wrongType(typeName(), json, JsonValue::Type::Bool);
    }
    static bool equal(bool a, bool b) { return a == b; }
    // The two values get fixed, distinct hashes, independent of Qt's hashing.
    static quint32 hash(bool v) { return v ? 1231 : 1237; }
    static QString text(bool v, int) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
};

// Date-times are held in UTC once read and written as ISO-8601 text.
template <> struct ValueTraits<QDateTime> {
    static QString typeName() { return QStringLiteral("DateTime"); }
    static Result<JsonValue> write(const QDateTime &v)
    {
        // If IsoDateTime::format refuses the value, the write fails with that error, unwrapped.
        Result<QString> text = IsoDateTime::format(v);
        if (!text)
            return text.error();
        return JsonValue(text.value());
    }
    static Result<QDateTime> read(const JsonValue &json, ReadOptions = {})
    {
        const std::optional<QString> text = json.asString();
        if (!text)
            return detail::wrongType(typeName(), json, JsonValue::Type::String);
        Result<QDateTime> parsed = IsoDateTime::parse(*text);
        // The parser's error is returned unwrapped, so a Format error stays bare through every
        // enclosing container.
        if (!parsed)
            return parsed.error();
        // The instant is kept and the zone is dropped, so a text at 10:00+02:00 reads as 08:00
        // UTC.
        return parsed.value().toUTC();
    }
    // The same instant and the same zone kind.
    static bool equal(const QDateTime &a, const QDateTime &b)
    {
        // QDateTime == compares instants, so a UTC and a local value at the same instant would
        // match. The spec check keeps them apart, and hash mixes in the spec to agree.
        return a == b && a.timeSpec() == b.timeSpec();
    }
    static quint32 hash(const QDateTime &v)
    {
        return HashCombine::combine(quint32(QT_PREPEND_NAMESPACE(qHash)(v.toMSecsSinceEpoch())),
                                    quint32(v.timeSpec()));
    }
    static QString text(const QDateTime &v, int)
    {
        Result<QString> iso = IsoDateTime::format(v);
        // When IsoDateTime::format refuses the value, Qt's own ISO text is shown instead, so
        // text() always gives something.
        return iso ? iso.value() : v.toString(Qt::ISODateWithMs);
    }
};

template <class P> struct ValueTraits<Date<P>> {
    static QString typeName() { return QStringLiteral("Date"); }
    static Result<JsonValue> write(const Date<P> &v) { return JsonValue(v.toString()); }
    static Result<Date<P>> read(const JsonValue &json, ReadOptions = {})
    {
        const std::optional<QString> text = json.asString();
        if (!text)
            return detail::wrongType(typeName(), json, JsonValue::Type::String);
        Result<IsoDateTime::DateParts> parts = IsoDateTime::parseDate(*text);
        // A parse failure is returned as it is, with no Deserialization wrapper added here.
        if (!parts)
            return parts.error();
        return Date<P>(parts.value().year, parts.value().month, parts.value().day);
    }
    static bool equal(const Date<P> &a, const Date<P> &b) { return a == b; }
    static quint32 hash(const Date<P> &v) { return v.hashCode(); }
    static QString text(const Date<P> &v, int) { return v.toString(); }
};

// Enumerations by wire name; a name outside the table fails with an argument
// error whose message is that name (the empty text for a JSON value that is no text).
template <RecordEnum E> struct ValueTraits<E> {
    static QString typeName() { return QString::fromLatin1(enumTable<E>().typeName); }
    static Result<JsonValue> write(E v) { return JsonValue(enumName(v)); }
    static Result<E> read(const JsonValue &json, ReadOptions = {})
    {
        // A JSON value that is not text is looked up as the empty name.
        const QString name = json.asString().value_or(QString());
        if (const std::optional<E> v = enumTable<E>().valueOf(name))
            return *v;
        return RecordError::deserialization(typeName(), json, RecordError::argument(name));
    }
    static bool equal(E a, E b) { return a == b; }
    static quint32 hash(E v) { return quint32(QT_PREPEND_NAMESPACE(qHash)(int(v))); }
    static QString text(E v, int) { return enumName(v); }
};

// Raw JSON, read and written unchanged.
template <> struct ValueTraits<JsonValue> {
    static QString typeName() { return QStringLiteral("JsonObject"); }
    static Result<JsonValue> write(const JsonValue &v) { return v; }
    static Result<JsonValue> read(const JsonValue &json, ReadOptions = {})
    {
        // Any other JSON passes through unchanged, including empty arrays and objects.
        if (json.isNull())
            return RecordError::deserialization(typeName(), json, detail::nullValue(typeName()));
        return json;
    }
    static bool equal(const JsonValue &a, const JsonValue &b) { return a == b; }
    static quint32 hash(const JsonValue &v)
    {
        // The hash is taken over the bytes JsonWriter::write produces for the value, the same
        // bytes text() decodes as UTF-8.
        return quint32(QT_PREPEND_NAMESPACE(qHash)(JsonWriter::write(v)));
    }
    static QString text(const JsonValue &v, int) { return QString::fromUtf8(JsonWriter::write(v)); }
};

template <class T> struct ValueTraits<QList<T>> {
    // Names nest; for example, a list of lists of text is named "List<List<String>>".
    static QString typeName() { return QStringLiteral("List<") % ValueTraits<T>::typeName() % u'>'; }
    static Result<JsonValue> write(const QList<T> &list)
    {
        JsonArray out;
        out.reserve(list.size());
        for (const T &element : list) {
            Result<JsonValue> v = ValueTraits<T>::write(element);
            if (!v)
                return v.error();
            out.append(std::move(v).value());
        }
        return JsonValue(std::move(out));
    }
    // A JSON array whose elements are all values of T; a null element fails.
    static Result<QList<T>> read(const JsonValue &json, ReadOptions = {})
    {
        const JsonArray *array = json.asArray();
        if (!array)
            return detail::wrongType(typeName(), json, JsonValue::Type::Array);
        QList<T> out;
        out.reserve(array->size());
        for (const JsonValue &element : *array) {
            // Nulls are checked before the element read so the message names the element type. For
            // [1, null] as List<int>, the wrapper's input is the whole array, and the index of the
            // null is not recorded.
            if (element.isNull())
                return RecordError::deserialization(typeName(), json,
                                                    detail::nullValue(ValueTraits<T>::typeName()));
            Result<T> v = ValueTraits<T>::read(element);
            if (!v)
                return detail::wrap(typeName(), json, v.error());
            out.append(std::move(v).value());
        }
        return out;
    }
    static bool equal(const QList<T> &a, const QList<T> &b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!ValueTraits<T>::equal(a[i], b[i]))
                return false;
        }
        return true;
    }
    static quint32 hash(const QList<T> &list)
    {
        quint32 h = 0;
        for (const T &element : list)
            h = HashCombine::combine(h, ValueTraits<T>::hash(element));
        // Combining in sequence makes the hash depend on element order; an empty list hashes to
        // HashCombine::finish(0).
        return HashCombine::finish(h);
    }
    static QString text(const QList<T> &list, int depth)
    {
        QString out = QStringLiteral("[");
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += u", ";
            out += ValueTraits<T>::text(list[i], depth);
        }
        return out + u']';
    }
};

template <class T> struct ValueTraits<OrderedMap<T>> {
    static QString typeName() { return QStringLiteral("Map<String, ") % ValueTraits<T>::typeName() % u'>'; }
    static Result<JsonValue> write(const OrderedMap<T> &map)
    {
        JsonObject out;
        for (const auto &[key, value] : map) {
            Result<JsonValue> v = ValueTraits<T>::write(value);
            if (!v)
                return v.error();
            // Keys are written in the map's iteration order, which the object receives one by one.
            out.insert(key, std::move(v).value());
        }
        return JsonValue(std::move(out));
    }
    // A JSON object in member order; a null value fails unless the field says
    // that null means absent.
    static Result<OrderedMap<T>> read(const JsonValue &json, ReadOptions options = {})
    {
        const JsonObject *object = json.asObject();
        if (!object)
            return detail::wrongType(typeName(), json, JsonValue::Type::Object);
        OrderedMap<T> out;
        for (const auto &[key, value] : *object) {
            if (value.isNull()) {
                // The key is dropped entirely, so {"a": 1, "b": null} read as Map<String, int>
                // with this option holds only "a".
                if (options.nullMapValuesAbsent)
                    continue;
                return RecordError::deserialization(typeName(), json,
                                                    detail::nullValue(ValueTraits<T>::typeName()));
            }
            Result<T> v = ValueTraits<T>::read(value);
            if (!v)
                return detail::wrap(typeName(), json, v.error());
            out.insert(key, std::move(v).value());
        }
        return out;
    }
    // The same keys with equal values, whatever the order.
    static bool equal(const OrderedMap<T> &a, const OrderedMap<T> &b)
    {
        if (a.size() != b.size())
            return false;
        // Because the sizes are equal, finding every key of a in b with an equal value means the
        // two key sets match.
        for (const auto &[key, value] : a) {
            const T *other = b.find(key);
            if (!other || !ValueTraits<T>::equal(value, *other))
                return false;
        }
        return true;
    }
    // Independent of the entries' order.
    static quint32 hash(const OrderedMap<T> &map)
    {
        quint32 h = 0;
        for (const auto &[key, value] : map)
            h += HashCombine::finish(
                HashCombine::combine(HashCombine::combine(0, quint32(QT_PREPEND_NAMESPACE(qHash)(key))),
                                     ValueTraits<T>::hash(value)));
        // Only the low 29 bits of the sum are kept.
        return h & 0x1fffffff;
    }
    static QString text(const OrderedMap<T> &map, int depth)
    {
        QString out = QStringLiteral("{");
        bool first = true;
        for (const auto &[key, value] : map) {
            if (!first)
                out += u", ";
            first = false;
            // Keys are shown unquoted; for example, {a: 1, b: 2}.
            out += key % u": " % ValueTraits<T>::text(value, depth);
        }
        return out + u'}';
    }
};

} // namespace kestrio::records
