#pragma once

#include "platform/records/client/auth_interceptor.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using AuthInterceptor = kestrio::records::AuthInterceptor<Package>;

} // namespace crm_contacts_api
