/*
 * Fetches the links document over HTTP and turns the answer into a LinkCollectionResponse. The
 * constructor builds an HttpClient that accepts only status 200. getLinks first checks the
 * location against the transport rule, then sends one GET and hands the answer to readResponse,
 * which checks the size and parses the JSON. Every failure ends in
 * LinkCollectionResponse::failed(): a refused location, a failed request, an exception or a
 * rejected document.
 */
#include "links/repository/web_link_data_source.h"

#include "platform/http/service_location.h"

#include <QDebug>

namespace kestrio {

WebLinkDataSource::WebLinkDataSource(QUrl location, Transport transport)
    : m_location(std::move(location))
    , m_transport(transport)
{
    // The base URL stays empty because each request in getLinks passes the whole encoded location.
    BaseOptions options(QUrl(), kConnectTimeout, kReceiveTimeout);
    // Only 200 counts; anything else is a failed fetch.
    options.minAcceptedStatus = 200;
    options.maxAcceptedStatus = 200;
    m_client = std::make_unique<HttpClient>(options);
}

std::unique_ptr<WebLinkDataSource> WebLinkDataSource::create(QUrl location)
{
    return std::make_unique<WebLinkDataSource>(std::move(location));
}

QCoro::Task<LinkCollectionResponse> WebLinkDataSource::getLinks()
{
    // An empty refusal means the location may be used; plain http is accepted only for
    // Transport::allowPlainHttp.
    const QString refusal = ServiceLocation::refusal(m_location, m_transport == Transport::allowPlainHttp);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "Links location refused:" << refusal;
        co_return LinkCollectionResponse::failed();
    }
    try {
        RequestOptions options(QStringLiteral("GET"), m_location.toString(QUrl::FullyEncoded));
        const HttpResult result = co_await m_client->request(std::move(options));
        if (!result.isOk()) {
            qDebug() << "Links fetch failed:" << result.error();
            co_return LinkCollectionResponse::failed();
        }
        co_return readResponse(result.response());
    } catch (const std::exception &e) {
        qWarning() << "Links fetch failed:" << e.what();
    } catch (...) {
        qWarning() << "Links fetch failed";
    }
    // Reached only after an exception, since every other path in the try block returns.
    co_return LinkCollectionResponse::failed();
}

LinkCollectionResponse WebLinkDataSource::readResponse(const Response &response)
{
    if (response.statusCode != 200)
        return LinkCollectionResponse::failed();
    // Checked before parsing, so an oversized body never reaches the JSON reader.
    if (response.data.size() > kMaxDocumentBytes) {
        qWarning() << "Links document refused: larger than" << kMaxDocumentBytes << "bytes";
        return LinkCollectionResponse::failed();
    }
    QString error;
    std::optional<LinkCollection> collection = LinkCollection::fromJsonText(response.data, &error);
    if (!collection) {
        qWarning() << "Links document rejected:" << error;
        return LinkCollectionResponse::failed();
    }
    return LinkCollectionResponse::ok(std::move(*collection));
}

} // namespace kestrio
