#pragma once

#include "crm_common/model/error.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using Error = kestrio::records::Record<crm_common::ErrorFields<Package>>;
using ErrorBuilder = kestrio::records::Builder<crm_common::ErrorFields<Package>>;

} // namespace crm_contacts_api
