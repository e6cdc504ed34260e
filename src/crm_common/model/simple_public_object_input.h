#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObjectInput: the properties of a CRM object, without associations. One declaration for both CRM
// packages; P is the package's tag.
template <class P> struct SimplePublicObjectInputFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObjectInput";

    kestrio::records::OrderedMap<QString> properties;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("properties", &SimplePublicObjectInputFields::properties),
        };
    }
};

} // namespace crm_common
