#pragma once

#include "crm_common/model/public_merge_input.h"
#include "crm_contacts_api/package.h"

namespace crm_contacts_api {

using PublicMergeInput = kestrio::records::Record<crm_common::PublicMergeInputFields<Package>>;
using PublicMergeInputBuilder = kestrio::records::Builder<crm_common::PublicMergeInputFields<Package>>;

} // namespace crm_contacts_api
