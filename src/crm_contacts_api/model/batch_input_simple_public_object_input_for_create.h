#pragma once

#include "crm_common/model/batch_input_simple_public_object_input_for_create.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using BatchInputSimplePublicObjectInputForCreate =
    kestrio::records::Record<crm_common::BatchInputSimplePublicObjectInputForCreateFields<Package>>;
using BatchInputSimplePublicObjectInputForCreateBuilder =
    kestrio::records::Builder<crm_common::BatchInputSimplePublicObjectInputForCreateFields<Package>>;

} // namespace crm_contacts_api
