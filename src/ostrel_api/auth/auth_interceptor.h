#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/client/auth_interceptor.h"

namespace ostrel_api {

// The common part of the credential interceptors: the security schemes an
// operation lists travel in the request's extra map under "secure".
using AuthInterceptor = kestrio::records::AuthInterceptor<OstrelApiPackage>;

} // namespace ostrel_api
