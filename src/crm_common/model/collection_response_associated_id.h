#pragma once

#include "crm_common/model/associated_id.h"
#include "crm_common/model/paging.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// CollectionResponseAssociatedId: one page of associations. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct CollectionResponseAssociatedIdFields {
    using Package = P;
    static constexpr const char *modelName = "CollectionResponseAssociatedId";

    QList<kestrio::records::Record<AssociatedIdFields<P>>> results;
    std::optional<kestrio::records::Record<PagingFields<P>>> paging;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("results", &CollectionResponseAssociatedIdFields::results),
            kestrio::records::optional("paging", &CollectionResponseAssociatedIdFields::paging),
        };
    }
};

} // namespace crm_common
