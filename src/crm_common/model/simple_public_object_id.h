#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObjectId: a bare reference to an object. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct SimplePublicObjectIdFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObjectId";

    std::optional<QString> id;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("id", &SimplePublicObjectIdFields::id),
        };
    }
};

} // namespace crm_common
