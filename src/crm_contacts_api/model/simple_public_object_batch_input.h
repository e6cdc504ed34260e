#pragma once

#include "crm_common/model/simple_public_object_batch_input.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using SimplePublicObjectBatchInput =
    kestrio::records::Record<crm_common::SimplePublicObjectBatchInputFields<Package>>;
using SimplePublicObjectBatchInputBuilder =
    kestrio::records::Builder<crm_common::SimplePublicObjectBatchInputFields<Package>>;

} // namespace crm_contacts_api
