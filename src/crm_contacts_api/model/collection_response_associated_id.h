#pragma once

#include "crm_common/model/collection_response_associated_id.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using CollectionResponseAssociatedId =
    kestrio::records::Record<crm_common::CollectionResponseAssociatedIdFields<Package>>;
using CollectionResponseAssociatedIdBuilder =
    kestrio::records::Builder<crm_common::CollectionResponseAssociatedIdFields<Package>>;

} // namespace crm_contacts_api
