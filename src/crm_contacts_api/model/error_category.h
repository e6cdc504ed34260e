#pragma once

#include "crm_common/model/error_category.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using ErrorCategory = kestrio::records::Record<crm_common::ErrorCategoryFields<Package>>;
using ErrorCategoryBuilder = kestrio::records::Builder<crm_common::ErrorCategoryFields<Package>>;
using ErrorCategoryHttpStatusEnum = crm_common::ErrorCategoryHttpStatusEnumOf<Package>::Value;

} // namespace crm_contacts_api
