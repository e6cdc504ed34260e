#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PublicObjectId: the identifier of an existing CRM object. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct PublicObjectIdFields {
    using Package = P;
    static constexpr const char *modelName = "PublicObjectId";

    std::optional<QString> id;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("id", &PublicObjectIdFields::id),
        };
    }
};

} // namespace crm_common
