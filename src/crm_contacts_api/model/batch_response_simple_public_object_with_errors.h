#pragma once

#include "crm_common/model/batch_response_simple_public_object_with_errors.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using BatchResponseSimplePublicObjectWithErrors =
    kestrio::records::Record<crm_common::BatchResponseSimplePublicObjectWithErrorsFields<Package>>;
using BatchResponseSimplePublicObjectWithErrorsBuilder =
    kestrio::records::Builder<crm_common::BatchResponseSimplePublicObjectWithErrorsFields<Package>>;
using BatchResponseSimplePublicObjectWithErrorsStatusEnum =
    crm_common::BatchResponseSimplePublicObjectWithErrorsStatusEnumOf<Package>::Value;

} // namespace crm_contacts_api
