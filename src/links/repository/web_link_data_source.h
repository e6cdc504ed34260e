#pragma once

#include "links/repository/link_data_source.h"
#include "platform/http/http_client.h"

#include <QUrl>

#include <memory>

namespace kestrio {

// Fetches the links configuration document from its configured location.
class WebLinkDataSource : public LinkDataSource {
public:
    enum class Transport { httpsOnly, allowPlainHttp };

    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    static constexpr std::chrono::milliseconds kReceiveTimeout{5000};

    // Plain http is for tests against a local server only; the program always uses
    // httpsOnly, where any other scheme fails without a request.
    explicit WebLinkDataSource(QUrl location, Transport transport = Transport::httpsOnly);

    // The source for the program's configured links location.
    static std::unique_ptr<WebLinkDataSource> create(QUrl location);

    QCoro::Task<LinkCollectionResponse> getLinks() override;

    [[nodiscard]] const QUrl &location() const { return m_location; }

    // The rules for an answer: status exactly 200, a body of at most 1 MiB that is one
    // JSON object and a valid configuration.
    [[nodiscard]] static LinkCollectionResponse readResponse(const Response &response);

private:
    QUrl m_location;
    Transport m_transport;
    std::unique_ptr<HttpClient> m_client;
};

} // namespace kestrio
