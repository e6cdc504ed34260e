/*
 * Holds the reply to the batch document call: one optional list of document records, whose type
 * comes from the included documents header. fields() pairs that list with its key, and the list
 * type is also named in standardSerializers.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_qelvodocs_batch_mob_post200_response_documents_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletQelvodocsBatchMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletQelvodocsBatchMobPost200Response";

    // The only member; an empty list and an absent optional are distinct states.
    std::optional<QList<OEOrderPortletQelvodocsBatchMobPost200ResponseDocumentsInner>> documents;

    static constexpr auto fields()
    {
        using F = OEOrderPortletQelvodocsBatchMobPost200ResponseFields;
        return std::tuple{
            kestrio::records::optional("documents", &F::documents),
        };
    }
};

using OEOrderPortletQelvodocsBatchMobPost200Response =
    kestrio::records::Record<OEOrderPortletQelvodocsBatchMobPost200ResponseFields>;
using OEOrderPortletQelvodocsBatchMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletQelvodocsBatchMobPost200ResponseFields>;

} // namespace ostrel_api
