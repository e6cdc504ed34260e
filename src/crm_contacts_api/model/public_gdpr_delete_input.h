#pragma once

#include "crm_common/model/public_gdpr_delete_input.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using PublicGdprDeleteInput = kestrio::records::Record<crm_common::PublicGdprDeleteInputFields<Package>>;
using PublicGdprDeleteInputBuilder =
    kestrio::records::Builder<crm_common::PublicGdprDeleteInputFields<Package>>;

} // namespace crm_contacts_api
