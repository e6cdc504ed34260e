#pragma once

#include "api/model/api_result.h"
#include "api/model/qelvo_docs_data_with_identifier.h"

#include <QList>

namespace kestrio {

using QelvoDocsBatchResult = ApiResult<QList<QelvoDocsDataWithIdentifier>>;

} // namespace kestrio
