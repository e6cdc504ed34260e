#pragma once

#include "api/model/api_result.h"
#include "api/model/eorder_confirmation.h"

namespace kestrio {

using EOrderResult = ApiResult<EOrderConfirmation>;

} // namespace kestrio
