#pragma once

namespace ostrel_api {

// The tag that gives this client's records, dates and registry types of
// their own, apart from the CRM clients built on the same record core.
struct OstrelApiPackage {};

} // namespace ostrel_api
