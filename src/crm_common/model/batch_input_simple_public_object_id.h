#pragma once

#include "crm_common/model/simple_public_object_id.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchInputSimplePublicObjectId: a batch of bare object references. One declaration for both CRM packages; P
// is the package's tag.
template <class P> struct BatchInputSimplePublicObjectIdFields {
    using Package = P;
    static constexpr const char *modelName = "BatchInputSimplePublicObjectId";

    QList<kestrio::records::Record<SimplePublicObjectIdFields<P>>> inputs;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("inputs", &BatchInputSimplePublicObjectIdFields::inputs),
        };
    }
};

} // namespace crm_common
