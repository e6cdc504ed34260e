#pragma once

#include "crm_contacts_api/package.h"
#include "platform/records/client/bearer_auth_interceptor.h"

namespace crm_contacts_api {

using BearerAuthInterceptor = kestrio::records::BearerAuthInterceptor<Package>;

} // namespace crm_contacts_api
