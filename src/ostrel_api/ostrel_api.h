#pragma once

#include "ostrel_api/api/default_api.h"
#include "ostrel_api/serializers.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace kestrio {
class HttpClient;
}

namespace ostrel_api {

// The entry object of the backend client: an HTTP client with the four
// authorization interceptors last in its chain, and the serializer registry.
// Making one never touches the network.
class OstrelApi {
public:
    static constexpr std::chrono::milliseconds defaultConnectTimeout{5000};
    static constexpr std::chrono::milliseconds defaultReceiveTimeout{3000};

    // A client of its own on the backend's base location, with the default time-outs.
    explicit OstrelApi(const QUrl &baseUrl);
    // The given client, keeping its options and the interceptors it has.
    explicit OstrelApi(std::shared_ptr<kestrio::HttpClient> client);

    [[nodiscard]] const std::shared_ptr<kestrio::HttpClient> &httpClient() const { return m_client; }
    [[nodiscard]] const Serializers &serializers() const { return *m_serializers; }
    // A new DefaultApi on this client and registry, every call.
    [[nodiscard]] DefaultApi getDefaultApi() const;

private:
    std::shared_ptr<kestrio::HttpClient> m_client;
    const Serializers *m_serializers;
};

} // namespace ostrel_api
