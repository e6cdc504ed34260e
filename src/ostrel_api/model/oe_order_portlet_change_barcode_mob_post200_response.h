/*
 * Declares the answer record of the change_barcode operation: the current and previous status and
 * the current and previous in-use status, each as optional text under a JSON key of the same name.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletChangeBarcodeMobPost200ResponseFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletChangeBarcodeMobPost200Response";

    std::optional<QString> currentStatus;
    std::optional<QString> previousStatus;
    std::optional<QString> currentInUseStatus;
    std::optional<QString> previousInUseStatus;

    // Each entry pairs a JSON key with its member, in declaration order; unlike the upper-case
    // keys of the barcodes records, these keys are camelCase and must match the member spelling.
    static constexpr auto fields()
    {
        using F = OEOrderPortletChangeBarcodeMobPost200ResponseFields;
        return std::tuple{
            kestrio::records::optional("currentStatus", &F::currentStatus),
            kestrio::records::optional("previousStatus", &F::previousStatus),
            kestrio::records::optional("currentInUseStatus", &F::currentInUseStatus),
            kestrio::records::optional("previousInUseStatus", &F::previousInUseStatus),
        };
    }
};

using OEOrderPortletChangeBarcodeMobPost200Response =
    kestrio::records::Record<OEOrderPortletChangeBarcodeMobPost200ResponseFields>;
using OEOrderPortletChangeBarcodeMobPost200ResponseBuilder =
    kestrio::records::Builder<OEOrderPortletChangeBarcodeMobPost200ResponseFields>;

} // namespace ostrel_api
