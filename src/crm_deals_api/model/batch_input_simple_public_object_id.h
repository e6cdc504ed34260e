#pragma once

#include "crm_common/model/batch_input_simple_public_object_id.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using BatchInputSimplePublicObjectId =
    kestrio::records::Record<crm_common::BatchInputSimplePublicObjectIdFields<Package>>;
using BatchInputSimplePublicObjectIdBuilder =
    kestrio::records::Builder<crm_common::BatchInputSimplePublicObjectIdFields<Package>>;

} // namespace crm_deals_api
