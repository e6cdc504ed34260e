#pragma once

#include "api/model/api_result.h"
#include "api/model/barcode_status_data.h"

namespace kestrio {

using BarcodeStatusResult = ApiResult<BarcodeStatusData>;

} // namespace kestrio
