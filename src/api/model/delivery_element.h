#pragma once

#include "ostrel_api/model/delivery_field_table.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace kestrio {

// A delivery field's value in a DeliveryElement: the six plain texts are
// always there, the others may be none.
template <ostrel_api::DeliveryFieldKind K>
using DeliveryElementValue =
    std::conditional_t<K == ostrel_api::DeliveryFieldKind::Text, QString,
                       std::conditional_t<K == ostrel_api::DeliveryFieldKind::Flag, std::optional<bool>,
                                          std::optional<QString>>>;

// One delivered item (a cylinder or another product), its fields those of
// the delivery field table in its order. The live strategy drops answers
// that lack one of the six plain texts.
struct DeliveryElement {
#define KESTRIO_DELIVERY_MEMBER(name, key, kind, place, values)                                              \
    DeliveryElementValue<ostrel_api::DeliveryFieldKind::kind> name;
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_MEMBER)
#undef KESTRIO_DELIVERY_MEMBER

    // "DeliveryElement{materialNumber: ..., ...}"; a missing value shows as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const DeliveryElement &, const DeliveryElement &) = default;
};

} // namespace kestrio
