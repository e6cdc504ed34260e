/*
 * Entry of the contacts package: one client, the package's serializers, search objects on request.
 */
#include "crm_contacts_api/crm_contacts_api.h"

#include "crm_contacts_api/serializers.h"
#include "platform/records/client/auth_interceptors.h"

namespace crm_contacts_api {

CrmContactsApi::CrmContactsApi(std::shared_ptr<kestrio::HttpClient> client)
    : m_client(std::move(client))
    , m_serializers(&standardSerializers())
{
    // Runs in the constructor, so the interceptors are in place before any API object is handed
    // out.
    kestrio::records::appendAuthInterceptors<Package>(*m_client);
}

SearchApi CrmContactsApi::getSearchApi() const
{
    return SearchApi(m_client, *m_serializers);
}

} // namespace crm_contacts_api
