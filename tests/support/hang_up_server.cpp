/*
 * Implements HangUpServer on a bare QTcpServer, so that it can write any bytes and then drop the
 * connection. Each accepted socket gathers its data in the dynamic property "received" until
 * parseHead reports a complete head and the body that Content-Length announces has arrived. Then
 * the request is recorded, the fixed answer written, the socket closed and requestReceived
 * emitted. Each socket deletes itself once disconnected.
 */
#include "support/hang_up_server.h"

#include <QTcpSocket>

namespace kestrio::test {

namespace {

// The length of the head and the Content-Length it gives, once the head is
// complete; -1 while it is not.
std::pair<qsizetype, qsizetype> parseHead(const QByteArray &data)
{
    // For "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", end is 35, so the result is {39, 3}
    // and the request is complete at 42 bytes.
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return {-1, 0};
    qsizetype contentLength = 0;
    // Splitting on '\n' leaves a trailing '\r' that trimmed() removes. Lines without a colon are
    // skipped, the last Content-Length wins, and a value that does not parse counts as 0.
    const QList<QByteArray> lines = data.left(end).split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = line.mid(colon + 1).trimmed().toLongLong();
    }
    return {end + 4, contentLength};
}

} // namespace

HangUpServer::HangUpServer(QObject *parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &HangUpServer::onNewConnection);
}

bool HangUpServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QUrl HangUpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:") + QString::number(serverPort()) + path);
}

void HangUpServer::onNewConnection()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Data can arrive over several readyRead calls, so the bytes so far are kept on the
            // socket between them.
            QByteArray buffer = socket->property("received").toByteArray() + socket->readAll();
            socket->setProperty("received", buffer);
            const auto [headLength, contentLength] = parseHead(buffer);
            if (headLength < 0 || buffer.size() < headLength + contentLength)
                return;
            // Any bytes past this request's body are discarded along with the buffer.
            socket->setProperty("received", QByteArray());
            const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
            Request request;
            request.method = requestLine.value(0);
            // Going through QUrl drops the query, so only the path is kept.
            request.path = QUrl(QString::fromLatin1(requestLine.value(1))).path();
            request.body = buffer.mid(headLength, contentLength);
            m_requests.append(request);
            if (!m_answer.isEmpty())
                socket->write(m_answer);
            // disconnectFromHost closes only after pending writes are sent, so the answer goes out
            // before the close.
            socket->disconnectFromHost();
            Q_EMIT requestReceived();
        });
    }
}

} // namespace kestrio::test
