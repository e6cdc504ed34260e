/*
 * Declares the record model for a batch run in which some inputs failed, for either CRM package
 * via tag P. It has the same status, results, timestamps and links as the plain batch response,
 * plus an error count and a list of StandardError records.
 */
#pragma once

#include "crm_common/model/simple_public_object.h"
#include "crm_common/model/standard_error.h"
#include "platform/records/record.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchResponseSimplePublicObjectWithErrorsStatusEnum: the state of a batch run; each value's wire name is
// its name.
template <class P> struct BatchResponseSimplePublicObjectWithErrorsStatusEnumOf {
    // A separate enum from BatchResponseSimplePublicObjectStatusEnumOf with the same four values;
    // its table carries its own enum name.
    enum class Value { PENDING, PROCESSING, CANCELED, COMPLETE };
    friend constexpr kestrio::records::EnumTable<Value, 4> recordEnumTable(Value)
    {
        return {"BatchResponseSimplePublicObjectWithErrorsStatusEnum",
                {"PENDING", "PROCESSING", "CANCELED", "COMPLETE"}};
    }
};

// BatchResponseSimplePublicObjectWithErrors: the outcome of a batch run in which some inputs failed. One
// declaration for both CRM packages; P is the package's tag.
template <class P> struct BatchResponseSimplePublicObjectWithErrorsFields {
    using Package = P;
    static constexpr const char *modelName = "BatchResponseSimplePublicObjectWithErrors";

    std::optional<typename BatchResponseSimplePublicObjectWithErrorsStatusEnumOf<P>::Value> status;
    QList<kestrio::records::Record<SimplePublicObjectFields<P>>> results;
    // numErrors and errors are separate optional fields; nothing here ties the count to the length
    // of the list.
    std::optional<qint64> numErrors;
    // The whole list is optional, unlike results, so an absent errors field stays distinct from an
    // empty one.
    std::optional<QList<kestrio::records::Record<StandardErrorFields<P>>>> errors;
    std::optional<QDateTime> requestedAt;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> completedAt;
    std::optional<kestrio::records::OrderedMap<QString>> links;

    static constexpr auto fields()
    {
        // The fields the two batch responses share are split into required, always and optional
        // the same way in both.
        return std::tuple{
            kestrio::records::required("status", &BatchResponseSimplePublicObjectWithErrorsFields::status),
            kestrio::records::always("results", &BatchResponseSimplePublicObjectWithErrorsFields::results),
            kestrio::records::optional("numErrors",
                                       &BatchResponseSimplePublicObjectWithErrorsFields::numErrors),
            kestrio::records::optional("errors", &BatchResponseSimplePublicObjectWithErrorsFields::errors),
            kestrio::records::optional("requestedAt",
                                       &BatchResponseSimplePublicObjectWithErrorsFields::requestedAt),
            kestrio::records::required("startedAt",
                                       &BatchResponseSimplePublicObjectWithErrorsFields::startedAt),
            kestrio::records::required("completedAt",
                                       &BatchResponseSimplePublicObjectWithErrorsFields::completedAt),
            kestrio::records::optional("links", &BatchResponseSimplePublicObjectWithErrorsFields::links),
        };
    }
};

} // namespace crm_common
