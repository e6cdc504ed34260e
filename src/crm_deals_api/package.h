#pragma once

namespace crm_deals_api {

// The tag that makes this package's records, enumerations, serializers and
// interceptors types of their own, distinct from the other CRM package's.
struct Package {
    static constexpr bool hasGdprDeleteInput = false;
};

} // namespace crm_deals_api
