#pragma once

#include "crm_common/model/standard_error.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using StandardError = kestrio::records::Record<crm_common::StandardErrorFields<Package>>;
using StandardErrorBuilder = kestrio::records::Builder<crm_common::StandardErrorFields<Package>>;

} // namespace crm_contacts_api
