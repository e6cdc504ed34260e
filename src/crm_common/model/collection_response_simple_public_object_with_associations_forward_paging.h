/*
 * Declares one page of objects with their associations, with an optional forward-paging record,
 * for either CRM package via tag P.
 */
#pragma once

#include "crm_common/model/forward_paging.h"
#include "crm_common/model/simple_public_object_with_associations.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// CollectionResponseSimplePublicObjectWithAssociationsForwardPaging: one page of objects with their
// associations. One declaration for both CRM packages; P is the package's tag.
template <class P> struct CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields {
    using Package = P;
    static constexpr const char *modelName =
        "CollectionResponseSimplePublicObjectWithAssociationsForwardPaging";

    QList<kestrio::records::Record<SimplePublicObjectWithAssociationsFields<P>>> results;
    std::optional<kestrio::records::Record<ForwardPagingFields<P>>> paging;

    static constexpr auto fields()
    {
        // results is a plain list registered with always, while paging is an optional record
        // registered with optional, so a response can omit it.
        return std::tuple{
            kestrio::records::always(
                "results", &CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields::results),
            kestrio::records::optional(
                "paging", &CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields::paging),
        };
    }
};

} // namespace crm_common
