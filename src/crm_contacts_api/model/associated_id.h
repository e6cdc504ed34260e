#pragma once

#include "crm_common/model/associated_id.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using AssociatedId = kestrio::records::Record<crm_common::AssociatedIdFields<Package>>;
using AssociatedIdBuilder = kestrio::records::Builder<crm_common::AssociatedIdFields<Package>>;

} // namespace crm_contacts_api
