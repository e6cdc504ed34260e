#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/api_key_auth_interceptor.h"

namespace ostrel_api {

using ApiKeyAuthInterceptor = kestrio::records::ApiKeyAuthInterceptor<OstrelApiPackage>;

} // namespace ostrel_api
