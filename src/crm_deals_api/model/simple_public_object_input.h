#pragma once

#include "crm_common/model/simple_public_object_input.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObjectInput = kestrio::records::Record<crm_common::SimplePublicObjectInputFields<Package>>;
using SimplePublicObjectInputBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectInputFields<Package>>;

} // namespace crm_deals_api
