/*
 * Implements the answer table of FakeService on top of LocalHttpServer. The constructor installs
 * one handler that looks up the request path in m_answers, falls back to m_fallback, and copies
 * the chosen Answer into a Reply. The Answer factories only preset fields; silent, raw and hangUp
 * take effect in LocalHttpServer::handleRequest, which also records each request before the
 * handler runs, so requestsTo and lastRequest only filter that record. Answers may be set before
 * or after start, since the handler reads the table on every request.
 */
#include "support/fake_service.h"

#include <QHostAddress>
#include <QTcpServer>

namespace kestrio::test {

FakeService::Answer FakeService::Answer::json(QByteArray body, int status)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

FakeService::Answer FakeService::Answer::withStatus(int status, QByteArray body)
{
    return json(std::move(body), status);
}

FakeService::Answer FakeService::Answer::silence()
{
    Answer answer;
    answer.silent = true;
    return answer;
}

FakeService::Answer FakeService::Answer::redirect(int status, const QByteArray &location)
{
    // The body stays empty and the JSON content type stays set.
    Answer answer = withStatus(status);
    answer.headers.append({QByteArrayLiteral("Location"), location});
    return answer;
}

FakeService::Answer FakeService::Answer::brokenOff(QByteArray raw)
{
    Answer answer;
    answer.raw = std::move(raw);
    return answer;
}

FakeService::Answer FakeService::Answer::stalling(QByteArray raw)
{
    // brokenOff leaves hangUp true; clearing it writes the raw bytes and keeps the socket open.
    Answer answer = brokenOff(std::move(raw));
    answer.hangUp = false;
    return answer;
}

FakeService::FakeService(QObject *parent)
    : LocalHttpServer(parent)
{
    setHandler([this](const Request &request) {
        // Lookup is by path alone, so the method and the query string do not change the answer.
        const Answer answer = m_answers.value(request.path, m_fallback);
        Reply reply;
        reply.status = answer.status;
        reply.body = answer.body;
        reply.silent = answer.silent;
        reply.raw = answer.raw;
        reply.hangUp = answer.hangUp;
        // An empty contentType leaves out the Content-Type header; extra headers such as a
        // redirect's Location follow it.
        if (!answer.contentType.isEmpty())
            reply.headers.append({QByteArrayLiteral("Content-Type"), answer.contentType});
        reply.headers.append(answer.headers);
        return reply;
    });
}

quint16 FakeService::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 9; // discard: nobody listens there on a test machine
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

void FakeService::setAnswer(const QString &path, Answer answer)
{
    m_answers.insert(path, std::move(answer));
}

void FakeService::setFallbackAnswer(Answer answer)
{
    m_fallback = std::move(answer);
}

QList<FakeService::Request> FakeService::requestsTo(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : requests()) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

FakeService::Request FakeService::lastRequest() const
{
    // With nothing received this is a default Request with empty method, path and body.
    return requests().isEmpty() ? Request{} : requests().constLast();
}

} // namespace kestrio::test
