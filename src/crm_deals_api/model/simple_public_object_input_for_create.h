#pragma once

#include "crm_common/model/simple_public_object_input_for_create.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObjectInputForCreate =
    kestrio::records::Record<crm_common::SimplePublicObjectInputForCreateFields<Package>>;
using SimplePublicObjectInputForCreateBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectInputForCreateFields<Package>>;

} // namespace crm_deals_api
