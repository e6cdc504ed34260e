#pragma once

#include "api/model/api_result.h"
#include "api/model/login_data.h"

namespace kestrio {

using LoginResult = ApiResult<LoginData>;

} // namespace kestrio
