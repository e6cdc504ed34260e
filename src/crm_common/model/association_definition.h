#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// The CRM's AssociationSpec: the category and type id that define one association.

// AssociationSpecAssociationCategoryEnum: who defined an association kind; each value's wire name is its
// name.
template <class P> struct AssociationSpecAssociationCategoryEnumOf {
    enum class Value { HUBSPOT_DEFINED, USER_DEFINED, INTEGRATOR_DEFINED };
    friend constexpr kestrio::records::EnumTable<Value, 3> recordEnumTable(Value)
    {
        return {"AssociationSpecAssociationCategoryEnum",
                {"HUBSPOT_DEFINED", "USER_DEFINED", "INTEGRATOR_DEFINED"}};
    }
};

// AssociationSpec: one kind of association between two objects. One declaration for both CRM packages; P is
// the package's tag.
template <class P> struct AssociationSpecFields {
    using Package = P;
    static constexpr const char *modelName = "AssociationSpec";

    std::optional<typename AssociationSpecAssociationCategoryEnumOf<P>::Value> associationCategory;
    std::optional<qint64> associationTypeId;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("associationCategory", &AssociationSpecFields::associationCategory),
            kestrio::records::required("associationTypeId", &AssociationSpecFields::associationTypeId),
        };
    }
};

} // namespace crm_common
