#include "platform/http/http_client.h"

#include "platform/http/http_exchange.h"
#include "platform/http/one_shot_body.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrio {

HttpClient::HttpClient(BaseOptions options)
    : m_options(std::move(options))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network->setCookieJar(nullptr);
}

HttpClient::~HttpClient()
{
    cancelAll();
}

void HttpClient::addInterceptor(std::shared_ptr<RequestInterceptor> interceptor)
{
    if (interceptor)
        m_interceptors.append(std::move(interceptor));
}

RequestOptions HttpClient::resolveOptions(RequestOptions options) const
{
    if (options.baseUrl.isEmpty())
        options.baseUrl = m_options.baseUrl;
    if (!options.connectTimeout)
        options.connectTimeout = m_options.connectTimeout;
    if (!options.receiveTimeout)
        options.receiveTimeout = m_options.receiveTimeout;
    return options;
}

void HttpClient::cancelAll()
{
    const auto running = m_running;
    for (const QPointer<HttpExchange> &exchange : running) {
        if (exchange)
            exchange->cancel();
    }
}

QCoro::Task<HttpResult> HttpClient::request(RequestOptions options, QByteArray body)
{
    options = resolveOptions(std::move(options));
    for (const auto &interceptor : m_interceptors) {
        if (std::optional<HttpError> rejection = interceptor->onRequest(options)) {
            rejection->requestOptions = options;
            co_return *rejection;
        }
    }

    const QUrl url = options.url();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        HttpError error;
        error.requestOptions = options;
        error.message = QStringLiteral("not an http or https address");
        co_return error;
    }

    // A line break in a header would let a value (a token from a settings
    // file, say) add headers of its own.
    const auto unsafe = [](const QString &text) {
        return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
    };
    bool headersSafe =
        !unsafe(options.contentType) && !unsafe(options.method) && !options.method.contains(u' ');
    for (auto it = options.headers.cbegin(); it != options.headers.cend() && headersSafe; ++it)
        headersSafe =
            !it.key().isEmpty() && !unsafe(it.key()) && !it.key().contains(u':') && !unsafe(it.value());
    if (!headersSafe) {
        HttpError error;
        error.requestOptions = options;
        error.message = QStringLiteral("a header name or value holds a line break");
        co_return error;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (auto it = options.headers.cbegin(); it != options.headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    if (!options.contentType.isEmpty())
        request.setRawHeader("Content-Type", options.contentType.toUtf8());
    // Left alone, Qt asks for compressed answers and unpacks them itself, and
    // hands out a half-sent packed body as a whole one. Named by the request,
    // the codings are left alone: the body reaches the exchange as it came,
    // and the exchange unpacks it and checks each stream's end.
    if (!request.hasRawHeader("Accept-Encoding"))
        request.setRawHeader("Accept-Encoding", "gzip, deflate");

    m_running.removeAll(nullptr);
    QNetworkReply *reply = nullptr;
    if (options.isRepeatable()) {
        reply = m_network->sendCustomRequest(request, options.method.toUtf8(), body);
    } else {
        // Qt sends a request again by itself when the connection drops before
        // the answer, after rewinding its body. A body that cannot be rewound
        // (and is not copied into a buffer, which the length allows) makes
        // that fail with ContentReSendError: the request reaches the server
        // at most once.
        request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body.size()));
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *oneShot = new OneShotBody(std::move(body));
        reply = m_network->sendCustomRequest(request, options.method.toUtf8(), oneShot);
        oneShot->setParent(reply);
    }
    // The exchange belongs to this task, not to the client: it outlives the
    // client when the client goes away first.
    auto exchange = std::make_unique<HttpExchange>(reply, options, m_options);
    m_running.append(exchange.get());

    co_await qCoro(exchange.get(), &HttpExchange::done);
    co_return exchange->result();
}

} // namespace kestrio
