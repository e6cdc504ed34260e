#pragma once

#include "crm_common/model/batch_response_simple_public_object.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using BatchResponseSimplePublicObject =
    kestrio::records::Record<crm_common::BatchResponseSimplePublicObjectFields<Package>>;
using BatchResponseSimplePublicObjectBuilder =
    kestrio::records::Builder<crm_common::BatchResponseSimplePublicObjectFields<Package>>;
using BatchResponseSimplePublicObjectStatusEnum =
    crm_common::BatchResponseSimplePublicObjectStatusEnumOf<Package>::Value;

} // namespace crm_deals_api
