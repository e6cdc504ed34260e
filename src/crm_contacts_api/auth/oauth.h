#pragma once

#include "crm_contacts_api/package.h"
#include "platform/records/client/o_auth_interceptor.h"

namespace crm_contacts_api {

using OAuthInterceptor = kestrio::records::OAuthInterceptor<Package>;

} // namespace crm_contacts_api
