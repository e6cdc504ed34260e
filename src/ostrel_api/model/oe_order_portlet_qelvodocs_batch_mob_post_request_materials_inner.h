/*
 * Describes one material of the batch document request as two optional text members, MATNUM and
 * SG_UNIQUE, paired with their keys in fields(). The same two keys and types appear on
 * OEOrderPortletQelvodocsMobPostRequest, which takes a single pair instead of a list.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner";

    // Upper-case keys, matched exactly as written in fields().
    std::optional<QString> MATNUM;
    std::optional<QString> SG_UNIQUE;

    static constexpr auto fields()
    {
        using F = OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInnerFields;
        return std::tuple{
            kestrio::records::optional("MATNUM", &F::MATNUM),
            kestrio::records::optional("SG_UNIQUE", &F::SG_UNIQUE),
        };
    }
};

using OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner =
    kestrio::records::Record<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInnerFields>;
using OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInnerBuilder =
    kestrio::records::Builder<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInnerFields>;

} // namespace ostrel_api
