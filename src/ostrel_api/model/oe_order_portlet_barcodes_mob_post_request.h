/*
 * Declares the barcodes request record with four optional text members, LOCALE, DID, VKORG and
 * SHIPTO. Each is sent under a JSON key of the same name, and the Record and Builder aliases below
 * take this struct as their field list.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletBarcodesMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletBarcodesMobPostRequest";

    std::optional<QString> LOCALE;
    std::optional<QString> DID;
    std::optional<QString> VKORG;
    std::optional<QString> SHIPTO;

    // The tuple keeps the declaration order; every member is a std::optional, so a request may
    // leave any of them unset.
    static constexpr auto fields()
    {
        using F = OEOrderPortletBarcodesMobPostRequestFields;
        return std::tuple{
            kestrio::records::optional("LOCALE", &F::LOCALE),
            kestrio::records::optional("DID", &F::DID),
            kestrio::records::optional("VKORG", &F::VKORG),
            kestrio::records::optional("SHIPTO", &F::SHIPTO),
        };
    }
};

using OEOrderPortletBarcodesMobPostRequest =
    kestrio::records::Record<OEOrderPortletBarcodesMobPostRequestFields>;
using OEOrderPortletBarcodesMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletBarcodesMobPostRequestFields>;

} // namespace ostrel_api
