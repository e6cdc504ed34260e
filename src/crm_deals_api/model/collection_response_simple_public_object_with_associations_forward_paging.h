#pragma once

#include "crm_common/model/collection_response_simple_public_object_with_associations_forward_paging.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using CollectionResponseSimplePublicObjectWithAssociationsForwardPaging = kestrio::records::Record<
    crm_common::CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields<Package>>;
using CollectionResponseSimplePublicObjectWithAssociationsForwardPagingBuilder = kestrio::records::Builder<
    crm_common::CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields<Package>>;

} // namespace crm_deals_api
