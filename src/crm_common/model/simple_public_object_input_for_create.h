#pragma once

#include "crm_common/model/public_associations_for_object.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// SimplePublicObjectInputForCreate: the input that creates one CRM object (a deal, here). One declaration for
// both CRM packages; P is the package's tag.
template <class P> struct SimplePublicObjectInputForCreateFields {
    using Package = P;
    static constexpr const char *modelName = "SimplePublicObjectInputForCreate";

    kestrio::records::OrderedMap<QString> properties;
    QList<kestrio::records::Record<PublicAssociationsForObjectFields<P>>> associations;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("properties", &SimplePublicObjectInputForCreateFields::properties),
            kestrio::records::always("associations", &SimplePublicObjectInputForCreateFields::associations),
        };
    }
};

} // namespace crm_common
