#pragma once

#include "platform/records/client/api_key_auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using ApiKeyAuthInterceptor = kestrio::records::ApiKeyAuthInterceptor<Package>;

} // namespace crm_deals_api
