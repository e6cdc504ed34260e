/*
 * Describes one entry of the history reply's histories list: a unit, a material name and a
 * material number, all optional text. fields() lists them in declaration order for the record
 * core, and the Record alias is the element type of the parent reply's histories member.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletHistoryMobPost200ResponseHistoriesInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletHistoryMobPost200ResponseHistoriesInner";

    // Text, unlike the qint64 quantity of the create request's items.
    std::optional<QString> unit;
    std::optional<QString> materialname;
    std::optional<QString> materialnumber;

    static constexpr auto fields()
    {
        using F = OEOrderPortletHistoryMobPost200ResponseHistoriesInnerFields;
        return std::tuple{
            kestrio::records::optional("unit", &F::unit),
            kestrio::records::optional("materialname", &F::materialname),
            kestrio::records::optional("materialnumber", &F::materialnumber),
        };
    }
};

using OEOrderPortletHistoryMobPost200ResponseHistoriesInner =
    kestrio::records::Record<OEOrderPortletHistoryMobPost200ResponseHistoriesInnerFields>;
using OEOrderPortletHistoryMobPost200ResponseHistoriesInnerBuilder =
    kestrio::records::Builder<OEOrderPortletHistoryMobPost200ResponseHistoriesInnerFields>;

} // namespace ostrel_api
