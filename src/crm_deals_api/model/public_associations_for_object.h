#pragma once

#include "crm_common/model/public_associations_for_object.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using PublicAssociationsForObject =
    kestrio::records::Record<crm_common::PublicAssociationsForObjectFields<Package>>;
using PublicAssociationsForObjectBuilder =
    kestrio::records::Builder<crm_common::PublicAssociationsForObjectFields<Package>>;

} // namespace crm_deals_api
