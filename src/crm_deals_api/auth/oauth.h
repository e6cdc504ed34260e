#pragma once

#include "crm_deals_api/package.h"
#include "platform/records/client/o_auth_interceptor.h"

namespace crm_deals_api {

using OAuthInterceptor = kestrio::records::OAuthInterceptor<Package>;

} // namespace crm_deals_api
