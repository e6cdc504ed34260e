#pragma once

#include "crm_deals_api/api/basic_api.h"
#include "crm_deals_api/package.h"
#include "platform/http/http_client.h"
#include "platform/records/registry.h"

#include <memory>

namespace crm_deals_api {

// The entry of the package: keeps the HTTP client, whose base options the
// caller has set, and appends the package's four credential interceptors
// (OAuth, basic, bearer, API key; all without credentials) to its chain.
class CrmDealsApi {
public:
    explicit CrmDealsApi(std::shared_ptr<kestrio::HttpClient> client);

    [[nodiscard]] const std::shared_ptr<kestrio::HttpClient> &client() const { return m_client; }
    [[nodiscard]] const kestrio::records::Registry<Package> &serializers() const { return *m_serializers; }

    // A new API object on the same client and serializers at each call.
    [[nodiscard]] BasicApi getBasicApi() const;

private:
    std::shared_ptr<kestrio::HttpClient> m_client;
    const kestrio::records::Registry<Package> *m_serializers;
};

} // namespace crm_deals_api
