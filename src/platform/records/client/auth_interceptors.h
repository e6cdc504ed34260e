#pragma once

#include "platform/http/http_client.h"
#include "platform/records/client/api_key_auth_interceptor.h"
#include "platform/records/client/basic_auth_interceptor.h"
#include "platform/records/client/bearer_auth_interceptor.h"
#include "platform/records/client/o_auth_interceptor.h"

#include <memory>

namespace kestrio::records {

// What every entry class of a client package does with its HTTP client:
// append the package's four credential interceptors, without credentials,
// in the order OAuth, basic, bearer, API key (interceptors already on the
// client stay in front of them).
template <class P> void appendAuthInterceptors(HttpClient &client)
{
    client.addInterceptor(std::make_shared<OAuthInterceptor<P>>());
    client.addInterceptor(std::make_shared<BasicAuthInterceptor<P>>());
    client.addInterceptor(std::make_shared<BearerAuthInterceptor<P>>());
    client.addInterceptor(std::make_shared<ApiKeyAuthInterceptor<P>>());
}

} // namespace kestrio::records
