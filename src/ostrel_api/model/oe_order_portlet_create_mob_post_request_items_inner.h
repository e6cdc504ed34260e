/*
 * Describes one order line of the create request: a material name and a material number as text,
 * and a quantity as qint64, each listed in fields() with its key. Records of this type travel
 * inside the items list of OEOrderPortletCreateMobPostRequest.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletCreateMobPostRequestItemsInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletCreateMobPostRequestItemsInner";

    std::optional<QString> materialname;
    // The only integer member; qint64 means the type itself admits zero and negative counts.
    std::optional<qint64> quantity;
    std::optional<QString> materialnumber;

    static constexpr auto fields()
    {
        using F = OEOrderPortletCreateMobPostRequestItemsInnerFields;
        return std::tuple{
            kestrio::records::optional("materialname", &F::materialname),
            kestrio::records::optional("quantity", &F::quantity),
            kestrio::records::optional("materialnumber", &F::materialnumber),
        };
    }
};

using OEOrderPortletCreateMobPostRequestItemsInner =
    kestrio::records::Record<OEOrderPortletCreateMobPostRequestItemsInnerFields>;
using OEOrderPortletCreateMobPostRequestItemsInnerBuilder =
    kestrio::records::Builder<OEOrderPortletCreateMobPostRequestItemsInnerFields>;

} // namespace ostrel_api
