/*
 * Holds the reply to the history call: a customer number, a vkorg value and a list of history
 * entries whose record type comes from the included histories header. fields() pairs the three
 * members with their keys, and the QList of entries is also listed in standardSerializers.
 */
#pragma once

#include "ostrel_api/model/oe_order_portlet_history_mob_post200_response_histories_inner.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletHistoryMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletHistoryMobPost200Response";

    std::optional<QString> customernumber;
    // An absent optional and an empty list are different states for code that reads this member.
    std::optional<QList<OEOrderPortletHistoryMobPost200ResponseHistoriesInner>> histories;
    std::optional<QString> vkorg;

    static constexpr auto fields()
    {
        using F = OEOrderPortletHistoryMobPost200ResponseFields;
        return std::tuple{
            kestrio::records::optional("customernumber", &F::customernumber),
            kestrio::records::optional("histories", &F::histories),
            kestrio::records::optional("vkorg", &F::vkorg),
        };
    }
};

using OEOrderPortletHistoryMobPost200Response =
    kestrio::records::Record<OEOrderPortletHistoryMobPost200ResponseFields>;
using OEOrderPortletHistoryMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletHistoryMobPost200ResponseFields>;

} // namespace ostrel_api
