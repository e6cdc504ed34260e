#pragma once

#include "crm_common/model/simple_public_object_with_associations.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObjectWithAssociations =
    kestrio::records::Record<crm_common::SimplePublicObjectWithAssociationsFields<Package>>;
using SimplePublicObjectWithAssociationsBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectWithAssociationsFields<Package>>;

} // namespace crm_deals_api
