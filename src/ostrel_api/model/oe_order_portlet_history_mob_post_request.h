/*
 * Describes the body of the history request, which carries only two optional text members, DID and
 * vkorg. fields() pairs each with its key, and callers use the Record and Builder aliases. The
 * same two keys, with the same types, also appear in the create and change-barcode requests.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletHistoryMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletHistoryMobPostRequest";

    std::optional<QString> DID;
    std::optional<QString> vkorg;

    static constexpr auto fields()
    {
        using F = OEOrderPortletHistoryMobPostRequestFields;
        return std::tuple{
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("vkorg", &F::vkorg),
        };
    }
};

using OEOrderPortletHistoryMobPostRequest =
    kestrio::records::Record<OEOrderPortletHistoryMobPostRequestFields>;
using OEOrderPortletHistoryMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletHistoryMobPostRequestFields>;

} // namespace ostrel_api
