#pragma once

#include "crm_common/model/previous_page.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using PreviousPage = kestrio::records::Record<crm_common::PreviousPageFields<Package>>;
using PreviousPageBuilder = kestrio::records::Builder<crm_common::PreviousPageFields<Package>>;

} // namespace crm_contacts_api
