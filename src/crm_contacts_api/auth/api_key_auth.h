#pragma once

#include "crm_contacts_api/package.h"
#include "platform/records/client/api_key_auth_interceptor.h"

namespace crm_contacts_api {

using ApiKeyAuthInterceptor = kestrio::records::ApiKeyAuthInterceptor<Package>;

} // namespace crm_contacts_api
