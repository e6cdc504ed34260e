#pragma once

#include "api/model/api_result.h"
#include "api/model/qelvo_docs_data.h"

namespace kestrio {

using QelvoDocsResult = ApiResult<QelvoDocsData>;

} // namespace kestrio
