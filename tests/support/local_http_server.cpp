/*
 * Implements LocalHttpServer on QAbstractHttpServer. handleRequest turns each parsed request into
 * a Request, stores it, asks the current handler for a Reply and sends that as a normal response,
 * as raw bytes, or not at all. setHandler or respondWith can replace the handler at any time; the
 * default answers 200 with an empty body. The Request helpers compare header names
 * case-insensitively, because names keep the case the client sent.
 */
#include "support/local_http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>

namespace kestrio::test {

QByteArray LocalHttpServer::Request::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

bool LocalHttpServer::Request::hasHeader(QByteArrayView name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int LocalHttpServer::Request::headerCount(QByteArrayView name) const
{
    int count = 0;
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QAbstractHttpServer(parent)
{
    // A default Reply: status 200, no body, no headers.
    m_handler = [](const Request &) { return Reply(); };
}

bool LocalHttpServer::start()
{
    // With port 0 the system picks a free port; listen returns it, or 0 on failure.
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:") % QString::number(m_port) % path);
}

void LocalHttpServer::respondWith(int status, QByteArray body, QByteArray contentType)
{
    // Captures copies of the arguments and replaces any earlier handler, so on a FakeService it
    // also replaces the path table.
    setHandler([status, body, contentType](const Request &) {
        Reply reply;
        reply.status = status;
        reply.body = body;
        if (!contentType.isEmpty())
            reply.headers.append({"Content-Type", contentType});
        return reply;
    });
}

bool LocalHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request recorded;
    // An enum key such as "Post" becomes "POST"; a value without a key gives an empty method.
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    recorded.method = QByteArray(method ? method : "").toUpper();
    recorded.url = request.url();
    recorded.path = request.url().path();
    for (const auto &header : request.headers())
        recorded.headers.append({header.first, header.second});
    recorded.body = request.body();
    // The request is recorded before the handler runs, and requestReceived fires before the answer
    // is written.
    m_requests.append(recorded);

    const Reply reply = m_handler(recorded);
    Q_EMIT requestReceived();
    // Returning true marks the request as handled, so missingHandler is not called and the socket
    // stays open without an answer.
    if (reply.silent)
        return true;
    if (!reply.raw.isEmpty()) {
        socket->write(reply.raw);
        if (reply.hangUp)
            socket->disconnectFromHost();
        return true;
    }

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    for (const auto &[name, value] : reply.headers)
        responder.writeHeader(name, value);
    // Content-Length is always added from the body size, even for an empty body, after any headers
    // from the handler.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
    return true;
}

// Empty, since handleRequest returns true for every request.
void LocalHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}

} // namespace kestrio::test
