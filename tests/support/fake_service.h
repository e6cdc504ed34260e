#pragma once

#include "support/local_http_server.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace kestrio::test {

// A stand-in for an outside web service on 127.0.0.1: records every request
// it receives and answers each path as configured (any status, any body, or
// nothing at all); paths without an answer of their own get the fallback
// answer (404 unless set).
class FakeService : public LocalHttpServer {
public:
    using ReceivedRequest = Request;

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Accept the request and never answer (for receive time-outs).
        bool silent = false;
        // Raw bytes instead of a whole answer, then a close or nothing more
        // (LocalHttpServer::Reply::raw).
        QByteArray raw;
        bool hangUp = true;

        [[nodiscard]] static Answer json(QByteArray body, int status = 200);
        [[nodiscard]] static Answer withStatus(int status, QByteArray body = {});
        [[nodiscard]] static Answer silence();
        // A redirect to another location.
        [[nodiscard]] static Answer redirect(int status, const QByteArray &location);
        // The beginning of an answer, as raw bytes, after which the server
        // closes the connection (brokenOff) or sends nothing more (stalling).
        [[nodiscard]] static Answer brokenOff(QByteArray raw);
        [[nodiscard]] static Answer stalling(QByteArray raw);
    };

    explicit FakeService(QObject *parent = nullptr);

    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const { return url(); }
    // A port on 127.0.0.1 where nobody listens (for refused connections).
    [[nodiscard]] static quint16 closedPort();

    void setAnswer(const QString &path, Answer answer);
    void setFallbackAnswer(Answer answer);

    [[nodiscard]] QList<Request> requestsTo(const QString &path) const;
    // The last request received, or an empty one.
    [[nodiscard]] Request lastRequest() const;

private:
    QHash<QString, Answer> m_answers;
    Answer m_fallback = Answer::withStatus(404);
};

} // namespace kestrio::test
