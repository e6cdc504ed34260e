/*
 * Declares the request body for reading a batch of objects by their ids, with the property names
 * to return, the properties to return with history and an optional idProperty.
 */
#pragma once

#include "crm_common/model/simple_public_object_id.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// BatchReadInputSimplePublicObjectId: a batch read of objects. One declaration for both CRM packages; P is
// the package's tag.
template <class P> struct BatchReadInputSimplePublicObjectIdFields {
    using Package = P;
    static constexpr const char *modelName = "BatchReadInputSimplePublicObjectId";

    QList<QString> properties;
    QList<QString> propertiesWithHistory;
    std::optional<QString> idProperty;
    QList<kestrio::records::Record<SimplePublicObjectIdFields<P>>> inputs;

    static constexpr auto fields()
    {
        // Properties, history properties and inputs are plain lists registered with always;
        // idProperty is the one field registered as optional.
        return std::tuple{
            kestrio::records::always("properties", &BatchReadInputSimplePublicObjectIdFields::properties),
            kestrio::records::always("propertiesWithHistory",
                                     &BatchReadInputSimplePublicObjectIdFields::propertiesWithHistory),
            kestrio::records::optional("idProperty", &BatchReadInputSimplePublicObjectIdFields::idProperty),
            kestrio::records::always("inputs", &BatchReadInputSimplePublicObjectIdFields::inputs),
        };
    }
};

} // namespace crm_common
