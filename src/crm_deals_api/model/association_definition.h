#pragma once

#include "crm_common/model/association_definition.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using AssociationSpec = kestrio::records::Record<crm_common::AssociationSpecFields<Package>>;
using AssociationSpecBuilder = kestrio::records::Builder<crm_common::AssociationSpecFields<Package>>;
using AssociationSpecAssociationCategoryEnum =
    crm_common::AssociationSpecAssociationCategoryEnumOf<Package>::Value;

} // namespace crm_deals_api
