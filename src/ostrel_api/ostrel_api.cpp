/*
 * Builds the entry object in one of two ways: from a new HttpClient made for the base URL with the
 * class's default time-outs, or from a given client. In both cases the package's auth interceptors
 * are appended to that client and the shared serializer registry is attached.
 */
#include "ostrel_api/ostrel_api.h"

#include "platform/http/http_client.h"
#include "platform/records/client/auth_interceptors.h"

namespace ostrel_api {

namespace {

kestrio::BaseOptions defaultOptions(const QUrl &baseUrl)
{
    kestrio::BaseOptions options;
    options.baseUrl = baseUrl;
    // The receive time-out (3000 ms) is shorter than the connect time-out (5000 ms).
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
    : m_client(std::move(client))
    , m_serializers(&standardSerializers())
{
    kestrio::records::appendAuthInterceptors<OstrelApiPackage>(*m_client);
}

DefaultApi OstrelApi::getDefaultApi() const
{
    return DefaultApi(m_client, *m_serializers);
}

} // namespace ostrel_api
