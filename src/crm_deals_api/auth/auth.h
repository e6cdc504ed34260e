#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/client/auth_interceptor.h"

namespace crm_deals_api {

using AuthInterceptor = kestrio::records::AuthInterceptor<Package>;

} // namespace crm_deals_api
