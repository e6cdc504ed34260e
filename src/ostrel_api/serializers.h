#pragma once

#include "ostrel_api/date.h"
#include "ostrel_api/model/oe_order_portlet_barcodes_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_barcodes_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_change_barcode_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_change_barcode_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_create_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_create_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_history_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_history_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_login_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_login_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_qelvodocs_batch_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_qelvodocs_batch_mob_post_request.h"
#include "ostrel_api/model/oe_order_portlet_qelvodocs_mob_post200_response.h"
#include "ostrel_api/model/oe_order_portlet_qelvodocs_mob_post_request.h"
#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/registry.h"

namespace ostrel_api {

using Serializers = kestrio::records::Registry<OstrelApiPackage>;

// The registry of every record of the backend client, the list types they
// use, Date and date-times. Made once, on first use, and shared.
[[nodiscard]] const Serializers &standardSerializers();

} // namespace ostrel_api
