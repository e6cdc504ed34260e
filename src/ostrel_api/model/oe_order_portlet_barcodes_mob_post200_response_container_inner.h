/*
 * Declares the delivered-item record of the barcodes answer, with one optional member for each row
 * of OSTREL_DELIVERY_FIELDS, named by its backend key. Flag rows become optional<bool> and the
 * rest become optional<QString>. fields() builds the key–member pairs in table order and then
 * reorders them through kRowAtPlace, so the tuple follows the backend's answer order.
 */
#pragma once

#include "ostrel_api/model/delivery_field_table.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>
#include <utility>

namespace ostrel_api {

struct OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletBarcodesMobPost200ResponseContainerInner";

// Members are declared in the table's row order, so MAT comes first and REMARK last.
#define OSTREL_DELIVERY_MEMBER(name, key, kind, place, values) DeliveryWireValue<DeliveryFieldKind::kind> key;
    OSTREL_DELIVERY_FIELDS(OSTREL_DELIVERY_MEMBER)
#undef OSTREL_DELIVERY_MEMBER

    // Written in the order of the backend's answer.
    static constexpr auto fields()
    {
        using F = OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields;
// #key turns the backend key into text, so each JSON key is spelled exactly like its member.
#define OSTREL_DELIVERY_RECORD_FIELD(name, key, kind, place, values)                                         \
    kestrio::records::optional(#key, &F::key),
        const std::tuple rows{OSTREL_DELIVERY_FIELDS(OSTREL_DELIVERY_RECORD_FIELD)};
#undef OSTREL_DELIVERY_RECORD_FIELD
        // Element P of the result is the row whose place is P: place 0 is SHIPTO (row 8), so it
        // comes first, and place 1 is MAT (row 0).
        return [&rows]<std::size_t... P>(std::index_sequence<P...>)
        {
            return std::tuple{std::get<delivery_table::kRowAtPlace[P]>(rows)...};
        }
        (std::make_index_sequence<delivery_table::kFieldCount>{});
    }
};

using OEOrderPortletBarcodesMobPost200ResponseContainerInner =
    kestrio::records::Record<OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields>;
using OEOrderPortletBarcodesMobPost200ResponseContainerInnerBuilder =
    kestrio::records::Builder<OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields>;

} // namespace ostrel_api
