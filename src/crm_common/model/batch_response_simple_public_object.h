/*
 * Declares the record model for a batch run, for either CRM package through the tag P. It covers
 * the run's status enum, the objects it produced, its timestamps and its links.
 */
#pragma once

#include "crm_common/model/simple_public_object.h"
#include "platform/records/record.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchResponseSimplePublicObjectStatusEnum: the state of a batch run; each value's wire name is its name.
template <class P> struct BatchResponseSimplePublicObjectStatusEnumOf {
    enum class Value { PENDING, PROCESSING, CANCELED, COMPLETE };
    friend constexpr kestrio::records::EnumTable<Value, 4> recordEnumTable(Value)
    {
        // The strings follow the enumerator order; adding a value means changing the enum, this
        // list and the table size 4 together.
        return {"BatchResponseSimplePublicObjectStatusEnum",
                {"PENDING", "PROCESSING", "CANCELED", "COMPLETE"}};
    }
};

// BatchResponseSimplePublicObject: the outcome of a batch run. One declaration for both CRM packages; P is
// the package's tag.
template <class P> struct BatchResponseSimplePublicObjectFields {
    using Package = P;
    static constexpr const char *modelName = "BatchResponseSimplePublicObject";

    std::optional<typename BatchResponseSimplePublicObjectStatusEnumOf<P>::Value> status;
    QList<kestrio::records::Record<SimplePublicObjectFields<P>>> results;
    std::optional<QDateTime> requestedAt;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> completedAt;
    std::optional<kestrio::records::OrderedMap<QString>> links;

    static constexpr auto fields()
    {
        // status, startedAt and completedAt use required, requestedAt and links use optional, and
        // results uses always; every member but the results list is a std::optional either way.
        return std::tuple{
            kestrio::records::required("status", &BatchResponseSimplePublicObjectFields::status),
            kestrio::records::always("results", &BatchResponseSimplePublicObjectFields::results),
            kestrio::records::optional("requestedAt", &BatchResponseSimplePublicObjectFields::requestedAt),
            kestrio::records::required("startedAt", &BatchResponseSimplePublicObjectFields::startedAt),
            kestrio::records::required("completedAt", &BatchResponseSimplePublicObjectFields::completedAt),
            kestrio::records::optional("links", &BatchResponseSimplePublicObjectFields::links),
        };
    }
};

} // namespace crm_common
