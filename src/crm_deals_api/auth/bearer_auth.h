#pragma once

#include "crm_common/auth/bearer_auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using BearerAuthInterceptor = crm_common::BearerAuthInterceptor<Package>;

} // namespace crm_deals_api
