#pragma once

#include "crm_common/auth/o_auth_interceptor.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using OAuthInterceptor = crm_common::OAuthInterceptor<Package>;

} // namespace crm_contacts_api
