#pragma once

#include "crm_common/model/simple_public_object_batch_input.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using SimplePublicObjectBatchInput =
    kestrio::records::Record<crm_common::SimplePublicObjectBatchInputFields<Package>>;
using SimplePublicObjectBatchInputBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectBatchInputFields<Package>>;

} // namespace crm_deals_api
