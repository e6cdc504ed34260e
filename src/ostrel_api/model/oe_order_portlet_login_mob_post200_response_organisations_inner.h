/*
 * Describes one organisation of the login reply: its organisation text and a nested list of
 * ship-to party records, which is the second level of the reply's nesting. fields() pairs the two
 * members with their keys. Both this record's QList and the ship-to party QList are listed in
 * standardSerializers.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_login_mob_post200_response_organisations_inner_ship_to_parties_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletLoginMobPost200ResponseOrganisationsInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletLoginMobPost200ResponseOrganisationsInner";

    std::optional<QString> organisation;
    // The deepest level of the login reply; an empty list and an absent optional are distinct
    // states.
    std::optional<QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner>>
        shipToParties;

    static constexpr auto fields()
    {
        using F = OEOrderPortletLoginMobPost200ResponseOrganisationsInnerFields;
        return std::tuple{
            kestrio::records::optional("organisation", &F::organisation),
            kestrio::records::optional("shipToParties", &F::shipToParties),
        };
    }
};

using OEOrderPortletLoginMobPost200ResponseOrganisationsInner =
    kestrio::records::Record<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerFields>;
using OEOrderPortletLoginMobPost200ResponseOrganisationsInnerBuilder =
    kestrio::records::Builder<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerFields>;

} // namespace ostrel_api
