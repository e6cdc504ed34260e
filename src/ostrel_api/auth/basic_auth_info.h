#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/basic_auth_info.h"

namespace ostrel_api {

// Credentials of an HTTP basic scheme. The backend declares none, so no value
// of it is ever made.
using BasicAuthInfo = kestrio::records::BasicAuthInfo<OstrelApiPackage>;

} // namespace ostrel_api
