#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/client/api_key_auth_interceptor.h"

namespace crm_deals_api {

using ApiKeyAuthInterceptor = kestrio::records::ApiKeyAuthInterceptor<Package>;

} // namespace crm_deals_api
