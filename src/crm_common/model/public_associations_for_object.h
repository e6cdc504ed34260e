#pragma once

#include "crm_common/model/association_definition.h"
#include "crm_common/model/public_object_id.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PublicAssociationsForObject: one association of a new object to an existing one. One declaration for both
// CRM packages; P is the package's tag.
template <class P> struct PublicAssociationsForObjectFields {
    using Package = P;
    static constexpr const char *modelName = "PublicAssociationsForObject";

    std::optional<kestrio::records::Record<PublicObjectIdFields<P>>> to;
    QList<kestrio::records::Record<AssociationSpecFields<P>>> types;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("to", &PublicAssociationsForObjectFields::to),
            kestrio::records::always("types", &PublicAssociationsForObjectFields::types),
        };
    }
};

} // namespace crm_common
