#pragma once

#include "platform/http/base_options.h"
#include "platform/http/content_decoder.h"
#include "platform/http/http_result.h"

#include <QByteArrayList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class QNetworkReply;

namespace kestrio {

// One request in flight: watches the reply for its time-outs, collects the
// body, undoes its Content-Encoding and turns the outcome into an HttpResult.
// The body is unpacked on a worker thread once it is complete, and the worker
// stops as soon as the exchange ends or goes away, or the program quits.
// done() is always emitted in a later event-loop step, never inside the call
// that ended the exchange (a reply finishing, cancel(), the client going away).
class HttpExchange : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the reply.
    HttpExchange(QNetworkReply *reply, RequestOptions options, BaseOptions base);
    ~HttpExchange() override;

    void cancel();
    [[nodiscard]] bool isDone() const { return m_result.has_value(); }
    // Valid once done() has been emitted.
    [[nodiscard]] HttpResult result() const;

Q_SIGNALS:
    void done();

private:
    enum class Abort { none, connectTimeout, receiveTimeout, cancel };

    void onConnected();
    void onData();
    void readIntoBody();
    void onFinished();
    // Unpacks the collected body on a worker thread, then goes on with onFinished().
    void unpackBody(const QByteArrayList &codings);
    void abortWith(Abort reason);
    void finish(HttpResult result);
    [[nodiscard]] int statusCode() const;
    // The body's length as its Content-Length gives it, when that is its framing.
    [[nodiscard]] std::optional<qint64> announcedLength() const;
    // Whether less of the body came than its Content-Length announced.
    [[nodiscard]] bool isCutShort() const;
    // HEAD answers, 204 and 304 have none, whatever their headers say.
    [[nodiscard]] bool hasBody() const;
    // The codings the body is packed in (none for a plain or absent body).
    [[nodiscard]] QByteArrayList codings() const;
    // The first transfer coding other than chunked, or empty.
    [[nodiscard]] QByteArray refusedTransferCoding() const;
    // Why the body's codings, transfer or content, cannot be undone, or empty
    // when they can: the content codings as the decoder would take them, so
    // that a body it refuses goes to no worker.
    [[nodiscard]] QString codingRefusal() const;
    [[nodiscard]] QString failureAfterStatus(const QString &what) const;
    [[nodiscard]] Response makeResponse() const;
    [[nodiscard]] HttpError makeError(HttpErrorKind kind, const QString &message, bool withResponse) const;

    QPointer<QNetworkReply> m_reply;
    RequestOptions m_options;
    BaseOptions m_base;
    // The body as it came, packed or not.
    QByteArray m_data;
    // Set once the collected body has been unpacked: its unpacked bytes when
    // it was whole.
    std::optional<ContentDecoder::Verdict> m_unpackVerdict;
    QByteArray m_unpacked;
    QString m_unpackError;
    // Shared with the worker that unpacks the collected body: set once nobody
    // waits for what it unpacks.
    std::shared_ptr<std::atomic_bool> m_stopUnpacking = std::make_shared<std::atomic_bool>(false);
    // How far into the body, once reserved at its announced length, its pages have been
    // asked to be faulted in; -1 while it is not reserved.
    qsizetype m_faultedInTo = -1;
    qint64 m_bodySize = 0;
    QTimer m_connectTimer;
    QTimer m_receiveTimer;
    Abort m_abort = Abort::none;
    bool m_connected = false;
    std::optional<HttpResult> m_result;
};

} // namespace kestrio
