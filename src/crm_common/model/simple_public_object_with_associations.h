#pragma once

#include "crm_common/model/collection_response_associated_id.h"
#include "crm_common/model/value_with_timestamp.h"
#include "platform/records/record.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObjectWithAssociations: a CRM object with its associations. One declaration for both CRM
// packages; P is the package's tag. The CRM writes null for properties it has no value for: such entries are
// read as absent instead of failing the whole answer.
template <class P> struct SimplePublicObjectWithAssociationsFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObjectWithAssociations";

    std::optional<QString> id;
    kestrio::records::OrderedMap<QString> properties;
    std::optional<kestrio::records::OrderedMap<QList<kestrio::records::Record<ValueWithTimestampFields<P>>>>>
        propertiesWithHistory;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<bool> archived;
    std::optional<QDateTime> archivedAt;
    std::optional<
        kestrio::records::OrderedMap<kestrio::records::Record<CollectionResponseAssociatedIdFields<P>>>>
        associations;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("id", &SimplePublicObjectWithAssociationsFields::id),
            kestrio::records::always("properties", &SimplePublicObjectWithAssociationsFields::properties)
                .nullValuesAbsent(),
            kestrio::records::optional("propertiesWithHistory",
                                       &SimplePublicObjectWithAssociationsFields::propertiesWithHistory),
            kestrio::records::required("createdAt", &SimplePublicObjectWithAssociationsFields::createdAt),
            kestrio::records::required("updatedAt", &SimplePublicObjectWithAssociationsFields::updatedAt),
            kestrio::records::optional("archived", &SimplePublicObjectWithAssociationsFields::archived),
            kestrio::records::optional("archivedAt", &SimplePublicObjectWithAssociationsFields::archivedAt),
            kestrio::records::optional("associations",
                                       &SimplePublicObjectWithAssociationsFields::associations),
        };
    }
};

} // namespace crm_common
