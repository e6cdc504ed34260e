/*
 * Declares the barcodes answer record: one optional container member that holds the list of
 * delivered items, each of them a ContainerInner record.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_barcodes_mob_post200_response_container_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletBarcodesMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletBarcodesMobPost200Response";

    std::optional<QList<OEOrderPortletBarcodesMobPost200ResponseContainerInner>> container;

    // The entry pairs the JSON key container with its member; the Record and Builder aliases below
    // take this struct as their field list.
    static constexpr auto fields()
    {
        using F = OEOrderPortletBarcodesMobPost200ResponseFields;
        return std::tuple{
            kestrio::records::optional("container", &F::container),
        };
    }
};

using OEOrderPortletBarcodesMobPost200Response =
    kestrio::records::Record<OEOrderPortletBarcodesMobPost200ResponseFields>;
using OEOrderPortletBarcodesMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletBarcodesMobPost200ResponseFields>;

} // namespace ostrel_api
