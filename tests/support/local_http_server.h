#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QTcpSocket;

namespace kestrio::test {

// A plain HTTP server on 127.0.0.1 for tests. Every request is recorded and
// answered by the handler (by default 200 with an empty body); a handler may
// also leave the request unanswered.
class LocalHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;
        QUrl url;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The first header of that name (case-insensitive), or empty.
        [[nodiscard]] QByteArray header(QByteArrayView name) const;
        [[nodiscard]] bool hasHeader(QByteArrayView name) const;
        // How often a header of that name came (case-insensitive).
        [[nodiscard]] int headerCount(QByteArrayView name) const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Leave the connection open without an answer.
        bool silent = false;
        // Written as they are instead of an answer made of the fields above
        // (a status line and headers with a body cut short, say); then the
        // connection is closed, or left open when hangUp is false.
        QByteArray raw;
        bool hangUp = true;
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1 on a free port; false when that fails.
    bool start();
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" and the path.
    [[nodiscard]] QUrl url(const QString &path = QString()) const;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Always answers with this status, body and content type.
    void respondWith(int status, QByteArray body, QByteArray contentType = "application/json");

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Handler m_handler;
    QList<Request> m_requests;
    quint16 m_port = 0;
};

} // namespace kestrio::test
