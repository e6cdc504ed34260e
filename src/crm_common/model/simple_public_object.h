#pragma once

#include "crm_common/model/value_with_timestamp.h"
#include "platform/records/record.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObject: one CRM object. One declaration for both CRM packages; P is the package's tag.
// The CRM writes null for properties it has no value for: such entries are
// read as absent instead of failing the whole answer.
template <class P> struct SimplePublicObjectFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObject";

    std::optional<QString> id;
    kestrio::records::OrderedMap<QString> properties;
    std::optional<kestrio::records::OrderedMap<QList<kestrio::records::Record<ValueWithTimestampFields<P>>>>>
        propertiesWithHistory;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<bool> archived;
    std::optional<QDateTime> archivedAt;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("id", &SimplePublicObjectFields::id),
            kestrio::records::always("properties", &SimplePublicObjectFields::properties).nullValuesAbsent(),
            kestrio::records::optional("propertiesWithHistory",
                                       &SimplePublicObjectFields::propertiesWithHistory),
            kestrio::records::required("createdAt", &SimplePublicObjectFields::createdAt),
            kestrio::records::required("updatedAt", &SimplePublicObjectFields::updatedAt),
            kestrio::records::optional("archived", &SimplePublicObjectFields::archived),
            kestrio::records::optional("archivedAt", &SimplePublicObjectFields::archivedAt),
        };
    }
};

} // namespace crm_common
