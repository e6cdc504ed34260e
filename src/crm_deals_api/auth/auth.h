#pragma once

#include "platform/records/client/auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using AuthInterceptor = kestrio::records::AuthInterceptor<Package>;

} // namespace crm_deals_api
