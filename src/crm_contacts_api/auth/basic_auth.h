#pragma once

#include "crm_common/auth/basic_auth_interceptor.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using BasicAuthInterceptor = crm_common::BasicAuthInterceptor<Package>;
using BasicAuthInfo = crm_common::BasicAuthInfo<Package>;

} // namespace crm_contacts_api
