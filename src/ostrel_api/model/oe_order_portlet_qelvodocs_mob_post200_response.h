/*
 * Holds the reply to the single document call as eight optional text members in four pairs: COA,
 * SDS, ISO and TDS, each with a _NAME member beside it. fields() lists them in that paired order,
 * two per source line. The layout does not change the tuple, which still has eight entries, one
 * per member.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletQelvodocsMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletQelvodocsMobPost200Response";

    std::optional<QString> COA_NAME;
    std::optional<QString> COA;
    std::optional<QString> SDS_NAME;
    std::optional<QString> SDS;
    std::optional<QString> ISO_NAME;
    std::optional<QString> ISO;
    std::optional<QString> TDS_NAME;
    std::optional<QString> TDS;

    static constexpr auto fields()
    {
        using F = OEOrderPortletQelvodocsMobPost200ResponseFields;
        // Each name key sits on one line with its partner; adding a further kind takes two members
        // here and two tuple entries.
        return std::tuple{
            kestrio::records::optional("COA_NAME", &F::COA_NAME), kestrio::records::optional("COA", &F::COA),
            kestrio::records::optional("SDS_NAME", &F::SDS_NAME), kestrio::records::optional("SDS", &F::SDS),
            kestrio::records::optional("ISO_NAME", &F::ISO_NAME), kestrio::records::optional("ISO", &F::ISO),
            kestrio::records::optional("TDS_NAME", &F::TDS_NAME), kestrio::records::optional("TDS", &F::TDS),
        };
    }
};

using OEOrderPortletQelvodocsMobPost200Response =
    kestrio::records::Record<OEOrderPortletQelvodocsMobPost200ResponseFields>;
using OEOrderPortletQelvodocsMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletQelvodocsMobPost200ResponseFields>;

} // namespace ostrel_api
