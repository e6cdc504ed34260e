#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/client/bearer_auth_interceptor.h"

namespace crm_deals_api {

using BearerAuthInterceptor = kestrio::records::BearerAuthInterceptor<Package>;

} // namespace crm_deals_api
