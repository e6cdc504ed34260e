#pragma once

#include "crm_common/model/simple_public_object_input_for_create.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchInputSimplePublicObjectInputForCreate: a batch of objects to create. One declaration for both CRM
// packages; P is the package's tag.
template <class P> struct BatchInputSimplePublicObjectInputForCreateFields {
    using Package = P;
    static constexpr const char *modelName = "BatchInputSimplePublicObjectInputForCreate";

    QList<kestrio::records::Record<SimplePublicObjectInputForCreateFields<P>>> inputs;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("inputs", &BatchInputSimplePublicObjectInputForCreateFields::inputs),
        };
    }
};

} // namespace crm_common
