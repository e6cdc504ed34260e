#include "ostrel_api/ostrel_api.h"

#include "ostrel_api/auth/api_key_auth_interceptor.h"
#include "ostrel_api/auth/basic_auth_interceptor.h"
#include "ostrel_api/auth/bearer_auth_interceptor.h"
#include "ostrel_api/auth/oauth_interceptor.h"
#include "platform/http/http_client.h"

namespace ostrel_api {

namespace {

kestrio::BaseOptions defaultOptions(const QUrl &baseUrl)
{
    kestrio::BaseOptions options;
    options.baseUrl = baseUrl;
    options.connectTimeout = OstrelApi::defaultConnectTimeout;
    options.receiveTimeout = OstrelApi::defaultReceiveTimeout;
    return options;
}

} // namespace

OstrelApi::OstrelApi(const QUrl &baseUrl)
    : OstrelApi(std::make_shared<kestrio::HttpClient>(defaultOptions(baseUrl)))
{
}

OstrelApi::OstrelApi(std::shared_ptr<kestrio::HttpClient> client)
    : m_client(std::move(client)), m_serializers(&standardSerializers())
{
    addAuthInterceptors();
}

void OstrelApi::addAuthInterceptors()
{
    m_client->addInterceptor(std::make_shared<OAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BasicAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<BearerAuthInterceptor>());
    m_client->addInterceptor(std::make_shared<ApiKeyAuthInterceptor>());
}

DefaultApi OstrelApi::getDefaultApi() const
{
    return DefaultApi(m_client, *m_serializers);
}

} // namespace ostrel_api
