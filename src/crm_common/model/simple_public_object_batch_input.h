#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObjectBatchInput: the update of one object inside a batch. One declaration for both CRM
// packages; P is the package's tag.
template <class P> struct SimplePublicObjectBatchInputFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObjectBatchInput";

    kestrio::records::OrderedMap<QString> properties;
    std::optional<QString> id;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("properties", &SimplePublicObjectBatchInputFields::properties),
            kestrio::records::required("id", &SimplePublicObjectBatchInputFields::id),
        };
    }
};

} // namespace crm_common
