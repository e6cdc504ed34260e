/*
 * Describes the body of the batch document request: a DID value and a list of material records,
 * each holding MATNUM and SG_UNIQUE. It carries for many materials at once what
 * OEOrderPortletQelvodocsMobPostRequest carries for one. fields() pairs both members with their
 * keys.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_qelvodocs_batch_mob_post_request_materials_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletQelvodocsBatchMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletQelvodocsBatchMobPostRequest";

    std::optional<QString> DID;
    // The element type and its QList are both listed in standardSerializers.
    std::optional<QList<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner>> materials;

    static constexpr auto fields()
    {
        using F = OEOrderPortletQelvodocsBatchMobPostRequestFields;
        return std::tuple{
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("materials", &F::materials),
        };
    }
};

using OEOrderPortletQelvodocsBatchMobPostRequest =
    kestrio::records::Record<OEOrderPortletQelvodocsBatchMobPostRequestFields>;
using OEOrderPortletQelvodocsBatchMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletQelvodocsBatchMobPostRequestFields>;

} // namespace ostrel_api
