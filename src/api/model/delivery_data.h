#pragma once

#include "api/model/delivery_element.h"

#include <QList>

namespace kestrio {

// The delivered items in the order received.
struct DeliveryData {
    QList<DeliveryElement> elements;

    friend bool operator==(const DeliveryData &, const DeliveryData &) = default;
};

} // namespace kestrio
