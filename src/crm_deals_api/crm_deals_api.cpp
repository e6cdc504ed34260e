/*
 * Ties the deals package to a caller's client: standard serializers, auth interceptors, and a new
 * BasicApi on each request.
 */
#include "crm_deals_api/crm_deals_api.h"

#include "crm_deals_api/serializers.h"
#include "platform/records/client/auth_interceptors.h"

namespace crm_deals_api {

CrmDealsApi::CrmDealsApi(std::shared_ptr<kestrio::HttpClient> client)
    : m_client(std::move(client))
    , m_serializers(&standardSerializers())
{
    // Done before any BasicApi exists, so its requests pass the interceptors.
    kestrio::records::appendAuthInterceptors<Package>(*m_client);
}

BasicApi CrmDealsApi::getBasicApi() const
{
    return BasicApi(m_client, *m_serializers);
}

} // namespace crm_deals_api
