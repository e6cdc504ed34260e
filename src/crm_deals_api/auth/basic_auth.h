#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/client/basic_auth_interceptor.h"

namespace crm_deals_api {

using BasicAuthInterceptor = kestrio::records::BasicAuthInterceptor<Package>;
using BasicAuthInfo = kestrio::records::BasicAuthInfo<Package>;

} // namespace crm_deals_api
