#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace kestrio::test {

// A plain HTTP/1.1 server on 127.0.0.1 that reads each request whole (head
// and a Content-Length body), records it, writes a fixed raw text (nothing by
// default) and closes the connection: a backend that drops the line before
// its answer is complete.
class HangUpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;
        QByteArray body;
    };

    explicit HangUpServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1 on a free port; false when that fails.
    bool start();
    // "http://127.0.0.1:<port>" and the path.
    [[nodiscard]] QUrl url(const QString &path = QString()) const;

    // What each connection gets before it is closed, as raw bytes: a status
    // line and headers with a body cut short, say.
    void setAnswer(QByteArray rawAnswer) { m_answer = std::move(rawAnswer); }

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }

Q_SIGNALS:
    void requestReceived();

private:
    void onNewConnection();

    QByteArray m_answer;
    QList<Request> m_requests;
};

} // namespace kestrio::test
