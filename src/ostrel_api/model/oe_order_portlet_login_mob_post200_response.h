/*
 * Holds the reply to the login call: a customer number and name, a DID value, a list of role
 * strings and a list of organisation records. Each organisation in turn holds its ship-to parties.
 * fields() pairs the five members with their keys. The DID member is text, the same type the
 * history, create and document requests use for their own DID member.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_login_mob_post200_response_organisations_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletLoginMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletLoginMobPost200Response";

    std::optional<QString> customernumber;
    std::optional<QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInner>> organisations;
    // Plain strings, not records; QList<QString> is one of the list types named in
    // standardSerializers.
    std::optional<QList<QString>> roles;
    std::optional<QString> customername;
    std::optional<QString> DID;

    static constexpr auto fields()
    {
        using F = OEOrderPortletLoginMobPost200ResponseFields;
        return std::tuple{
            kestrio::records::optional("customernumber", &F::customernumber),
            kestrio::records::optional("organisations", &F::organisations),
            kestrio::records::optional("roles", &F::roles),
            kestrio::records::optional("customername", &F::customername),
            kestrio::records::optional("DID", &F::DID),
        };
    }
};

using OEOrderPortletLoginMobPost200Response =
    kestrio::records::Record<OEOrderPortletLoginMobPost200ResponseFields>;
using OEOrderPortletLoginMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletLoginMobPost200ResponseFields>;

} // namespace ostrel_api
