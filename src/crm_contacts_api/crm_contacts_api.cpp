#include "crm_contacts_api/crm_contacts_api.h"

#include "crm_contacts_api/auth/api_key_auth.h"
#include "crm_contacts_api/auth/basic_auth.h"
#include "crm_contacts_api/auth/bearer_auth.h"
#include "crm_contacts_api/auth/oauth.h"
#include "crm_contacts_api/serializers.h"

namespace crm_contacts_api {

CrmContactsApi::CrmContactsApi(std::shared_ptr<kestrio::HttpClient> client)
    : m_client(std::move(client)), m_serializers(&standardSerializers())
{
    m_client->addInterceptor(std::make_shared<OAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BasicAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BearerAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<ApiKeyAuthInterceptor>());
}

SearchApi CrmContactsApi::getSearchApi() const
{
    return SearchApi(m_client, *m_serializers);
}

} // namespace crm_contacts_api
