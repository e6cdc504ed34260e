#pragma once

#include "crm_common/model/batch_input_simple_public_object_batch_input.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using BatchInputSimplePublicObjectBatchInput =
    kestrio::records::Record<crm_common::BatchInputSimplePublicObjectBatchInputFields<Package>>;
using BatchInputSimplePublicObjectBatchInputBuilder =
    kestrio::records::Builder<crm_common::BatchInputSimplePublicObjectBatchInputFields<Package>>;

} // namespace crm_contacts_api
