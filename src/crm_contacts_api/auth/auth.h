#pragma once

#include "crm_contacts_api/package.h"
#include "platform/records/client/auth_interceptor.h"

namespace crm_contacts_api {

using AuthInterceptor = kestrio::records::AuthInterceptor<Package>;

} // namespace crm_contacts_api
