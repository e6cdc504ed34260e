#pragma once

#include "crm_common/model/forward_paging.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using ForwardPaging = kestrio::records::Record<crm_common::ForwardPagingFields<Package>>;
using ForwardPagingBuilder = kestrio::records::Builder<crm_common::ForwardPagingFields<Package>>;

} // namespace crm_contacts_api
