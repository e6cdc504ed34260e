#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/basic_auth_interceptor.h"

namespace ostrel_api {

using BasicAuthInterceptor = kestrio::records::BasicAuthInterceptor<OstrelApiPackage>;

} // namespace ostrel_api
