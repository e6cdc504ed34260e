#pragma once

#include "crm_common/model/filter.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using Filter = kestrio::records::Record<crm_common::FilterFields<Package>>;
using FilterBuilder = kestrio::records::Builder<crm_common::FilterFields<Package>>;
using FilterOperator_Enum = crm_common::FilterOperator_EnumOf<Package>::Value;

} // namespace crm_contacts_api
