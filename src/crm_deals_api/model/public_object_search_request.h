#pragma once

#include "crm_common/model/public_object_search_request.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using PublicObjectSearchRequest =
    kestrio::records::Record<crm_common::PublicObjectSearchRequestFields<Package>>;
using PublicObjectSearchRequestBuilder =
    kestrio::records::Builder<crm_common::PublicObjectSearchRequestFields<Package>>;

} // namespace crm_deals_api
