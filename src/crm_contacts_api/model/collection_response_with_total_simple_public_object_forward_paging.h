#pragma once

#include "crm_common/model/collection_response_with_total_simple_public_object_forward_paging.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using CollectionResponseWithTotalSimplePublicObjectForwardPaging = kestrio::records::Record<
    crm_common::CollectionResponseWithTotalSimplePublicObjectForwardPagingFields<Package>>;
using CollectionResponseWithTotalSimplePublicObjectForwardPagingBuilder = kestrio::records::Builder<
    crm_common::CollectionResponseWithTotalSimplePublicObjectForwardPagingFields<Package>>;

} // namespace crm_contacts_api
