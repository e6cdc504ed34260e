/*
 * Builds the reference deliveries answer the slow way: a full JSON parse, a decode into the
 * generated barcodes response record, then keeping only the containers that have SHIPTO,
 * ORDERNUMBER, MAT, DELNUMBER, DELDATE and CYLNUM.
 */
#include "fuzz/entries/deliveries_record_path.h"

#include "api/strategies/delivery_keys.h"
#include "ostrel_api/serializers.h"
#include "platform/json/json_reader.h"

namespace kestrio::fuzz {

DeliveriesAnswer throughRecords(const QByteArray &body)
{
    using namespace ostrel_api;
    DeliveriesAnswer answer;
    const JsonParseResult parsed = JsonReader::parse(body);
    // Only a parse failure sets notJson; a failed record decode keeps notJson false and leaves
    // elements unset.
    if (!parsed.ok()) {
        answer.notJson = true;
        answer.error = parsed.error;
        return answer;
    }
    const auto decoded =
        standardSerializers().deserialize<OEOrderPortletBarcodesMobPost200Response>(*parsed.value);
    if (!decoded) {
        answer.error = decoded.error().toString();
        return answer;
    }
    QList<DeliveryElement> elements;
    // A missing container gives an empty element list, not an error.
    for (const auto &d : decoded.value()->container.value_or(
             QList<OEOrderPortletBarcodesMobPost200ResponseContainerInner>())) {
        if (d->SHIPTO && d->ORDERNUMBER && d->MAT && d->DELNUMBER && d->DELDATE && d->CYLNUM)
            elements.append(deliveryElementOf(*d));
    }
    answer.elements = std::move(elements);
    return answer;
}

} // namespace kestrio::fuzz
