#pragma once

#include "crm_common/model/next_page.h"
#include "crm_deals_api/package.h"

namespace crm_deals_api {

using NextPage = kestrio::records::Record<crm_common::NextPageFields<Package>>;
using NextPageBuilder = kestrio::records::Builder<crm_common::NextPageFields<Package>>;

} // namespace crm_deals_api
