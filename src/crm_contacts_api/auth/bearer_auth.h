#pragma once

#include "platform/records/client/bearer_auth_interceptor.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using BearerAuthInterceptor = kestrio::records::BearerAuthInterceptor<Package>;

} // namespace crm_contacts_api
