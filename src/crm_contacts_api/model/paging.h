#pragma once

#include "crm_common/model/paging.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using Paging = kestrio::records::Record<crm_common::PagingFields<Package>>;
using PagingBuilder = kestrio::records::Builder<crm_common::PagingFields<Package>>;

} // namespace crm_contacts_api
