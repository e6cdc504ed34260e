/*
 * Describes one entry of a property's history, as used in the propertiesWithHistory maps of
 * SimplePublicObject and SimplePublicObjectWithAssociations: the value, when it was set, and the
 * source that set it.
 */
#pragma once

#include "platform/records/record.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// ValueWithTimestamp: one past value of a property. One declaration for both CRM packages; P is the package's
// tag.
template <class P> struct ValueWithTimestampFields {
    using Package = P;
    static constexpr const char *modelName = "ValueWithTimestamp";

    std::optional<QString> value;
    // This is a QDateTime, which the standard serializers register alongside the models, so it is
    // read by the same date-time serializer as createdAt and updatedAt.
    std::optional<QDateTime> timestamp;
    std::optional<QString> sourceType;
    std::optional<QString> sourceId;
    std::optional<QString> sourceLabel;
    // This is a 64-bit integer, unlike the string source fields beside it.
    std::optional<qint64> updatedByUserId;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("value", &ValueWithTimestampFields::value),
            kestrio::records::required("timestamp", &ValueWithTimestampFields::timestamp),
            kestrio::records::required("sourceType", &ValueWithTimestampFields::sourceType),
            kestrio::records::optional("sourceId", &ValueWithTimestampFields::sourceId),
            kestrio::records::optional("sourceLabel", &ValueWithTimestampFields::sourceLabel),
            kestrio::records::optional("updatedByUserId", &ValueWithTimestampFields::updatedByUserId),
        };
    }
};

} // namespace crm_common
