#pragma once

#include "crm_common/auth/auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using AuthInterceptor = crm_common::AuthInterceptor<Package>;

} // namespace crm_deals_api
