#pragma once

#include "api/model/api_result.h"
#include "api/model/delivery_data.h"

namespace kestrio {

using DeliveryResult = ApiResult<DeliveryData>;

} // namespace kestrio
