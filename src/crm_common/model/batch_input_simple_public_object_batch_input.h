#pragma once

#include "crm_common/model/simple_public_object_batch_input.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchInputSimplePublicObjectBatchInput: a batch of updates of existing objects. One declaration for both
// CRM packages; P is the package's tag.
template <class P> struct BatchInputSimplePublicObjectBatchInputFields {
    using Package = P;
    static constexpr const char *modelName = "BatchInputSimplePublicObjectBatchInput";

    QList<kestrio::records::Record<SimplePublicObjectBatchInputFields<P>>> inputs;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("inputs", &BatchInputSimplePublicObjectBatchInputFields::inputs),
        };
    }
};

} // namespace crm_common
