#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/date.h"
#include "platform/records/date_serializer.h"
#include "platform/records/date_time_serializer.h"

namespace crm_deals_api {

using Date = kestrio::records::Date<Package>;
using DateSerializer = kestrio::records::DateSerializer<Package>;
using Iso8601DateTimeSerializer = kestrio::records::DateTimeSerializer<Package>;

} // namespace crm_deals_api
