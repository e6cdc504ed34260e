#pragma once

#include "api/model/delivery_elements.h"

namespace kestrio {

// The delivered items in the order received.
struct DeliveryData {
    DeliveryElements elements;

    friend bool operator==(const DeliveryData &, const DeliveryData &) = default;
};

} // namespace kestrio
