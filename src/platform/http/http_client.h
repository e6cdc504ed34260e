#pragma once

#include "platform/http/base_options.h"
#include "platform/http/http_result.h"
#include "platform/http/request_interceptor.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;

namespace kestrio {

class HttpExchange;

// An HTTP client on QNetworkAccessManager. Redirects are never followed (a 3xx
// is a badResponse carrying the response), TLS is always verified, cookies are
// neither stored nor sent, and only http and https URLs are requested.
//
// Time-outs: the connect time-out runs until the connection is known to be up
// (TLS handshake done, request body sent) or the answer begins; from then on
// the receive time-out runs between received data. A bodiless plain-http
// request cannot tell connecting from waiting, so it stays under the connect
// time-out until the answer begins.
//
// Answers are asked for packed in gzip or deflate and handed out unpacked.
// A packed stream that stops before its end is a lost connection (no
// response), however its body was framed; a body that cannot be unpacked
// (past 10 MiB, one whose codings give together over 40 times its packed
// size too), or one packed in a coding that was not asked for (a transfer
// coding other than chunked too) or in more than 5 codings, is an unusable
// answer (kind other, the response without its body). Packed bytes are never
// handed out.
//
// A request that its options do not make repeatable reaches the server at
// most once: when the connection drops before the answer, it fails (kind
// other, no response) instead of being sent again by the transport. A
// connection that breaks within an accepted answer's body gives no response
// either: it is a lost connection, not an unreadable answer.
//
// Tasks resume on the thread that made the client. A request still running
// when the client is destroyed (or at cancelAll) ends with kind cancel in a
// later event-loop step; its task never touches the client after that.
class HttpClient {
public:
    explicit HttpClient(BaseOptions options = BaseOptions());
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    [[nodiscard]] const BaseOptions &options() const { return m_options; }
    void setOptions(const BaseOptions &options) { m_options = options; }

    // Interceptors run in the order they were added.
    void addInterceptor(std::shared_ptr<RequestInterceptor> interceptor);
    [[nodiscard]] QList<std::shared_ptr<RequestInterceptor>> interceptors() const { return m_interceptors; }

    // The options as the request would be sent, before the interceptors:
    // base URL and time-outs filled in from the base options where unset.
    [[nodiscard]] RequestOptions resolveOptions(RequestOptions options) const;

    [[nodiscard]] QCoro::Task<HttpResult> request(RequestOptions options, QByteArray body = QByteArray());

    // Ends every running request with kind cancel.
    void cancelAll();

private:
    BaseOptions m_options;
    QList<std::shared_ptr<RequestInterceptor>> m_interceptors;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QList<QPointer<HttpExchange>> m_running;
};

} // namespace kestrio
