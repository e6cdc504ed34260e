#pragma once

#include "platform/records/client/o_auth_interceptor.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using OAuthInterceptor = kestrio::records::OAuthInterceptor<Package>;

} // namespace crm_contacts_api
