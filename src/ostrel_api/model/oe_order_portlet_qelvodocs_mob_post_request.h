/*
 * Describes the body of the single document request: a DID value and one MATNUM and SG_UNIQUE
 * pair, all optional text and paired with their keys in fields(). The batch request sends a list
 * of such pairs instead.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletQelvodocsMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletQelvodocsMobPostRequest";

    std::optional<QString> DID;
    std::optional<QString> MATNUM;
    std::optional<QString> SG_UNIQUE;

    static constexpr auto fields()
    {
        using F = OEOrderPortletQelvodocsMobPostRequestFields;
        // Three entries, in declaration order.
        return std::tuple{
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("MATNUM", &F::MATNUM),
            kestrio::records::optional("SG_UNIQUE", &F::SG_UNIQUE),
        };
    }
};

using OEOrderPortletQelvodocsMobPostRequest =
    kestrio::records::Record<OEOrderPortletQelvodocsMobPostRequestFields>;
using OEOrderPortletQelvodocsMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletQelvodocsMobPostRequestFields>;

} // namespace ostrel_api
