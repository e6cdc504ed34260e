#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PublicGdprDeleteInput: the object to delete under the GDPR (contacts package only). One declaration for
// both CRM packages; P is the package's tag.
template <class P> struct PublicGdprDeleteInputFields {
    using Package = P;
    static constexpr const char *modelName = "PublicGdprDeleteInput";

    std::optional<QString> objectId;
    std::optional<QString> idProperty;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("objectId", &PublicGdprDeleteInputFields::objectId),
            kestrio::records::optional("idProperty", &PublicGdprDeleteInputFields::idProperty),
        };
    }
};

} // namespace crm_common
