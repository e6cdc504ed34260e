#pragma once

#include "platform/records/value_traits.h"

namespace kestrio::records {

// The ISO-8601 date-time serializer of a package: UTC date-times only out,
// any ISO-8601 date-time in, held in UTC.
template <class Package> struct DateTimeSerializer {
    [[nodiscard]] static QString wireName() { return QStringLiteral("DateTime"); }
    [[nodiscard]] static Result<JsonValue> serialize(const QDateTime &dateTime)
    {
        return ValueTraits<QDateTime>::write(dateTime);
    }
    [[nodiscard]] static Result<QDateTime> deserialize(const JsonValue &json)
    {
        return ValueTraits<QDateTime>::read(json);
    }
};

} // namespace kestrio::records
