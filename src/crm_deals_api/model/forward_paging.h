#pragma once

#include "crm_common/model/forward_paging.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using ForwardPaging = kestrio::records::Record<crm_common::ForwardPagingFields<Package>>;
using ForwardPagingBuilder = kestrio::records::Builder<crm_common::ForwardPagingFields<Package>>;

} // namespace crm_deals_api
