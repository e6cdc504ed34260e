/*
 * Builds the deals registry once and returns that one at each call.
 */
#include "crm_deals_api/serializers.h"

#include "crm_common/standard_serializers.h"

namespace crm_deals_api {

const kestrio::records::Registry<Package> &standardSerializers()
{
    // Function-local static: C++ initializes it once, even with concurrent first calls.
    static const kestrio::records::Registry<Package> registry =
        crm_common::makeStandardSerializers<Package>();
    return registry;
}

} // namespace crm_deals_api
