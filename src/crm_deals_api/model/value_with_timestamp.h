#pragma once

#include "crm_common/model/value_with_timestamp.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using ValueWithTimestamp = kestrio::records::Record<crm_common::ValueWithTimestampFields<Package>>;
using ValueWithTimestampBuilder = kestrio::records::Builder<crm_common::ValueWithTimestampFields<Package>>;

} // namespace crm_deals_api
