#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// AssociatedId: one association of an object with another object. One declaration for both CRM packages; P is
// the package's tag.
template <class P> struct AssociatedIdFields {
    using Package = P;
    static constexpr const char *modelName = "AssociatedId";

    std::optional<QString> id;
    std::optional<QString> type;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("id", &AssociatedIdFields::id),
            kestrio::records::required("type", &AssociatedIdFields::type),
        };
    }
};

} // namespace crm_common
