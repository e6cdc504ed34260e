/*
 * Describes one ship-to party of a login organisation: two name lines, a street, a house number, a
 * postcode, a city and a shipTo value, all optional text. fields() pairs the seven members with
 * their keys in declaration order. The address members share their key names and their QString
 * type with the create request (city, street, postcode, housenum, shipTo), so values can be copied
 * across member by member.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName =
        "OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner";

    std::optional<QString> city;
    std::optional<QString> street;
    // Text rather than a number, so leading zeros are kept.
    std::optional<QString> postcode;
    std::optional<QString> name2;
    std::optional<QString> name1;
    // Text, so house numbers with letters fit as well.
    std::optional<QString> housenum;
    std::optional<QString> shipTo;

    static constexpr auto fields()
    {
        using F = OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInnerFields;
        return std::tuple{
            kestrio::records::optional("city", &F::city),
            kestrio::records::optional("street", &F::street),
            kestrio::records::optional("postcode", &F::postcode),
            kestrio::records::optional("name2", &F::name2),
            kestrio::records::optional("name1", &F::name1),
            kestrio::records::optional("housenum", &F::housenum),
            kestrio::records::optional("shipTo", &F::shipTo),
        };
    }
};

using OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner =
    kestrio::records::Record<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInnerFields>;
using OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInnerBuilder =
    kestrio::records::Builder<
        OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInnerFields>;

} // namespace ostrel_api
