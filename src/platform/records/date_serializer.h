#pragma once

#include "platform/records/value_traits.h"

namespace kestrio::records {

// The serializer of a package's Date: its text form out, an ISO-8601 date (or
// date-time, whose UTC day counts when it carries a zone) in.
template <class Package> struct DateSerializer {
    [[nodiscard]] static QString wireName() { return QStringLiteral("Date"); }
    [[nodiscard]] static Result<JsonValue> serialize(const Date<Package> &date)
    {
        return ValueTraits<Date<Package>>::write(date);
    }
    [[nodiscard]] static Result<Date<Package>> deserialize(const JsonValue &json)
    {
        return ValueTraits<Date<Package>>::read(json);
    }
};

} // namespace kestrio::records
