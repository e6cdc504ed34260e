#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/date.h"
#include "platform/records/date_serializer.h"

namespace ostrel_api {

// A date without time; no backend record carries one, the registry knows it.
using Date = kestrio::records::Date<OstrelApiPackage>;
using DateSerializer = kestrio::records::DateSerializer<OstrelApiPackage>;

} // namespace ostrel_api
