#include "crm_deals_api/crm_deals_api.h"

#include "crm_deals_api/auth/api_key_auth.h"
#include "crm_deals_api/auth/basic_auth.h"
#include "crm_deals_api/auth/bearer_auth.h"
#include "crm_deals_api/auth/oauth.h"
#include "crm_deals_api/serializers.h"

namespace crm_deals_api {

CrmDealsApi::CrmDealsApi(std::shared_ptr<kestrio::HttpClient> client)
    : m_client(std::move(client)), m_serializers(&standardSerializers())
{
    m_client->addInterceptor(std::make_shared<OAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BasicAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BearerAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<ApiKeyAuthInterceptor>());
}

BasicApi CrmDealsApi::getBasicApi() const
{
    return BasicApi(m_client, *m_serializers);
}

} // namespace crm_deals_api
