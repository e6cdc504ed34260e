#pragma once

#include "crm_common/auth/api_key_auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using ApiKeyAuthInterceptor = crm_common::ApiKeyAuthInterceptor<Package>;

} // namespace crm_deals_api
