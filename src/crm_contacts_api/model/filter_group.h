#pragma once

#include "crm_common/model/filter_group.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using FilterGroup = kestrio::records::Record<crm_common::FilterGroupFields<Package>>;
using FilterGroupBuilder = kestrio::records::Builder<crm_common::FilterGroupFields<Package>>;

} // namespace crm_contacts_api
