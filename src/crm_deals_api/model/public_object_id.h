#pragma once

#include "crm_common/model/public_object_id.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using PublicObjectId = kestrio::records::Record<crm_common::PublicObjectIdFields<Package>>;
using PublicObjectIdBuilder = kestrio::records::Builder<crm_common::PublicObjectIdFields<Package>>;

} // namespace crm_deals_api
