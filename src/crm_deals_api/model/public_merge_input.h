#pragma once

#include "crm_common/model/public_merge_input.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using PublicMergeInput = kestrio::records::Record<crm_common::PublicMergeInputFields<Package>>;
using PublicMergeInputBuilder = kestrio::records::Builder<crm_common::PublicMergeInputFields<Package>>;

} // namespace crm_deals_api
