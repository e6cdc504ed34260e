#pragma once

#include "platform/records/client/bearer_auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using BearerAuthInterceptor = kestrio::records::BearerAuthInterceptor<Package>;

} // namespace crm_deals_api
