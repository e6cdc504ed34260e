#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/bearer_auth_interceptor.h"

namespace ostrel_api {

using BearerAuthInterceptor = kestrio::records::BearerAuthInterceptor<OstrelApiPackage>;

} // namespace ostrel_api
