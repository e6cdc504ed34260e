#pragma once

#include "api/model/delivery_element.h"

#include <optional>

namespace kestrio {

// What a delivery element takes for a key that its delivery object lacks.
struct MissingDeliveryKeys {
    std::optional<QString> text;   // every optional text but "SG_NAME" and "REMARK"
    std::optional<QString> status; // "CYLSTATUS" and "INUSE_STATUS"
    std::optional<bool> direction; // "DIRECTION"
};

// One value of a delivery object as the element's field of that kind.
template <ostrel_api::DeliveryFieldKind K, class Value>
DeliveryElementValue<K> deliveryElementValue(const Value &value, const MissingDeliveryKeys &missing)
{
    using Kind = ostrel_api::DeliveryFieldKind;
    if constexpr (K == Kind::Text)
        return value.value_or(QString());
    else if constexpr (K == Kind::Optional)
        return value ? value : missing.text;
    else if constexpr (K == Kind::Status)
        return value ? value : missing.status;
    else if constexpr (K == Kind::Flag)
        return value ? value : missing.direction;
    else
        return value;
}

// A delivery object as a DeliveryElement: the demonstration's mapping, and
// the one the live strategy's answer reader must agree with. The object names
// its values after the backend's keys (std::optional texts, "DIRECTION" a
// std::optional<bool>). The six texts a DeliveryElement always has are ""
// when missing; "SG_NAME" and "REMARK" stay none.
template <class Delivery>
DeliveryElement deliveryElementOf(const Delivery &d, const MissingDeliveryKeys &missing = {})
{
    DeliveryElement e;
#define KESTRIO_DELIVERY_FROM_KEY(name, key, kind, place, values)                                            \
    e.name = deliveryElementValue<ostrel_api::DeliveryFieldKind::kind>(d.key, missing);
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_FROM_KEY)
#undef KESTRIO_DELIVERY_FROM_KEY
    return e;
}

} // namespace kestrio
