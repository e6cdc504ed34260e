#pragma once

#include "api/model/api_result.h"

#include <QString>

namespace kestrio {

// On success the data is the local path of the written file.
using PdfDownloadResult = ApiResult<QString>;

} // namespace kestrio
