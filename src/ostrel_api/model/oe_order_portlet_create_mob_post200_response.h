/*
 * Holds the reply to a successful create call: a single optional text member, message, listed in
 * fields() for the record core, with the Record and Builder aliases below it.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletCreateMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletCreateMobPost200Response";

    std::optional<QString> message;

    static constexpr auto fields()
    {
        using F = OEOrderPortletCreateMobPost200ResponseFields;
        // A one-entry tuple whose key string is the one paired with the member.
        return std::tuple{
            kestrio::records::optional("message", &F::message),
        };
    }
};

using OEOrderPortletCreateMobPost200Response =
    kestrio::records::Record<OEOrderPortletCreateMobPost200ResponseFields>;
using OEOrderPortletCreateMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletCreateMobPost200ResponseFields>;

} // namespace ostrel_api
