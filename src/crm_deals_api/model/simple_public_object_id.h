#pragma once

#include "crm_common/model/simple_public_object_id.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObjectId = kestrio::records::Record<crm_common::SimplePublicObjectIdFields<Package>>;
using SimplePublicObjectIdBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectIdFields<Package>>;

} // namespace crm_deals_api
