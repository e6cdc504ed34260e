#pragma once

#include "crm_common/model/batch_read_input_simple_public_object_id.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using BatchReadInputSimplePublicObjectId =
    kestrio::records::Record<crm_common::BatchReadInputSimplePublicObjectIdFields<Package>>;
using BatchReadInputSimplePublicObjectIdBuilder =
    kestrio::records::Builder<crm_common::BatchReadInputSimplePublicObjectIdFields<Package>>;

} // namespace crm_deals_api
