/*
 * Describes the body of the change-barcode request as six optional members, two integers and four
 * text values. fields() pairs each member with its key for the record core, and the Record and
 * Builder aliases at the end are the types callers use. The type is also named in
 * standardSerializers.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletChangeBarcodeMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletChangeBarcodeMobPostRequest";

    // Integers held as qint64; every other member here is text.
    std::optional<qint64> barcodeStatus;
    std::optional<qint64> inUseStatus;
    std::optional<QString> BARCODE;
    std::optional<QString> DID;
    std::optional<QString> vkorg;
    std::optional<QString> shipTo;

    static constexpr auto fields()
    {
        using F = OEOrderPortletChangeBarcodeMobPostRequestFields;
        // The keys match the member names letter for letter, case included, as BARCODE and DID
        // show.
        return std::tuple{
            kestrio::records::optional("barcodeStatus", &F::barcodeStatus),
            kestrio::records::optional("inUseStatus", &F::inUseStatus),
            kestrio::records::optional("BARCODE", &F::BARCODE),
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("vkorg", &F::vkorg),
            kestrio::records::optional("shipTo", &F::shipTo),
        };
    }
};

using OEOrderPortletChangeBarcodeMobPostRequest =
    kestrio::records::Record<OEOrderPortletChangeBarcodeMobPostRequestFields>;
using OEOrderPortletChangeBarcodeMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletChangeBarcodeMobPostRequestFields>;

} // namespace ostrel_api
