/*
 * Describes the body of a search answer as a record: the total count, the page of matching objects
 * and an optional paging block whose NextPage holds the cursor for the following page. fields()
 * lists each member with its key for the records library, and the standard serializers register
 * this record per package.
 */
#pragma once

#include "crm_common/model/forward_paging.h"
#include "crm_common/model/simple_public_object.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// CollectionResponseWithTotalSimplePublicObjectForwardPaging: the answer of a search. One declaration for
// both CRM packages; P is the package's tag.
template <class P> struct CollectionResponseWithTotalSimplePublicObjectForwardPagingFields {
    using Package = P;
    static constexpr const char *modelName = "CollectionResponseWithTotalSimplePublicObjectForwardPaging";

    std::optional<qint64> total;
    QList<kestrio::records::Record<SimplePublicObjectFields<P>>> results;
    // There are two levels of optional here: paging may be absent, and inside it next may be
    // absent too. A caller must check both before reading the cursor.
    std::optional<kestrio::records::Record<ForwardPagingFields<P>>> paging;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required(
                "total", &CollectionResponseWithTotalSimplePublicObjectForwardPagingFields::total),
            kestrio::records::always(
                "results", &CollectionResponseWithTotalSimplePublicObjectForwardPagingFields::results),
            kestrio::records::optional(
                "paging", &CollectionResponseWithTotalSimplePublicObjectForwardPagingFields::paging),
        };
    }
};

} // namespace crm_common
