/*
 * Describes the body of the order-create request: a reference, address parts, a comment, a
 * delivery date kept as text, DID, vkorg, shipTo and a list of item records from the included
 * items header. fields() passes each of the twelve members, in declaration order, through the same
 * optional helper, so the record core sees every member as optional. Callers build it through the
 * Record and Builder aliases, and the item list's QList type is also named in standardSerializers.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_create_mob_post_request_items_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletCreateMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletCreateMobPostRequest";

    std::optional<QString> reference;
    std::optional<QString> soldTo;
    std::optional<QString> city;
    std::optional<QString> street;
    std::optional<QString> postcode;
    std::optional<QString> comment;
    // A QString, not the Date type the registry also lists, so the caller supplies the text form
    // itself.
    std::optional<QString> deliveryDate;
    // Each element is an OEOrderPortletCreateMobPostRequestItemsInner record; an absent optional
    // and an empty list are distinct states.
    std::optional<QList<OEOrderPortletCreateMobPostRequestItemsInner>> items;
    std::optional<QString> DID;
    std::optional<QString> vkorg;
    std::optional<QString> shipTo;
    std::optional<QString> housenum;

    static constexpr auto fields()
    {
        using F = OEOrderPortletCreateMobPostRequestFields;
        return std::tuple{
            kestrio::records::optional("reference", &F::reference),
            kestrio::records::optional("soldTo", &F::soldTo),
            kestrio::records::optional("city", &F::city),
            kestrio::records::optional("street", &F::street),
            kestrio::records::optional("postcode", &F::postcode),
            kestrio::records::optional("comment", &F::comment),
            kestrio::records::optional("deliveryDate", &F::deliveryDate),
            kestrio::records::optional("items", &F::items),
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("vkorg", &F::vkorg),
            kestrio::records::optional("shipTo", &F::shipTo),
            kestrio::records::optional("housenum", &F::housenum),
        };
    }
};

using OEOrderPortletCreateMobPostRequest = kestrio::records::Record<OEOrderPortletCreateMobPostRequestFields>;
using OEOrderPortletCreateMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletCreateMobPostRequestFields>;

} // namespace ostrel_api
