#pragma once

#include "crm_common/model/simple_public_object.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObject = kestrio::records::Record<crm_common::SimplePublicObjectFields<Package>>;
using SimplePublicObjectBuilder = kestrio::records::Builder<crm_common::SimplePublicObjectFields<Package>>;

} // namespace crm_deals_api
