#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/o_auth_interceptor.h"

namespace ostrel_api {

using OAuthInterceptor = kestrio::records::OAuthInterceptor<OstrelApiPackage>;

} // namespace ostrel_api
