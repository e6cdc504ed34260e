#pragma once

#include "crm_common/model/error_detail.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using ErrorDetail = kestrio::records::Record<crm_common::ErrorDetailFields<Package>>;
using ErrorDetailBuilder = kestrio::records::Builder<crm_common::ErrorDetailFields<Package>>;

} // namespace crm_contacts_api
