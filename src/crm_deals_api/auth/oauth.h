#pragma once

#include "platform/records/client/o_auth_interceptor.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using OAuthInterceptor = kestrio::records::OAuthInterceptor<Package>;

} // namespace crm_deals_api
