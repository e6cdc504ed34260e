#include "fake_crm.h"

#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QStringBuilder>
#include <QTcpServer>
#include <QTcpSocket>

namespace kestrio::test {

QByteArray FakeCrm::ReceivedRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

int FakeCrm::ReceivedRequest::headerCount(QByteArrayView name) const
{
    int count = 0;
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

QList<QByteArray> FakeCrm::ReceivedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &header : headers)
        names.append(header.first.toLower());
    return names;
}

FakeCrm::Answer FakeCrm::Answer::json(QByteArray body, int status)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

FakeCrm::Answer FakeCrm::Answer::withStatus(int status, QByteArray body)
{
    return json(std::move(body), status);
}

FakeCrm::Answer FakeCrm::Answer::silence()
{
    Answer answer;
    answer.silent = true;
    return answer;
}

FakeCrm::Answer FakeCrm::Answer::redirect(int status, const QByteArray &location)
{
    Answer answer = withStatus(status);
    answer.headers.append({"Location", location});
    return answer;
}

FakeCrm::FakeCrm(QObject *parent) : QAbstractHttpServer(parent) {}

bool FakeCrm::start()
{
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl FakeCrm::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:") % QString::number(m_port));
}

quint16 FakeCrm::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 9;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

QByteArray FakeCrm::searchAnswer(const QStringList &contactIds, qint64 total)
{
    JsonArray results;
    for (const QString &id : contactIds) {
        results.append(JsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("properties"),
             JsonObject{{QStringLiteral("email"), QStringLiteral("buyer@example.com")},
                        {QStringLiteral("firstname"), JsonValue()}}},
            {QStringLiteral("createdAt"), QStringLiteral("2024-01-02T03:04:05.678Z")},
            {QStringLiteral("updatedAt"), QStringLiteral("2024-02-03T04:05:06.789Z")},
            {QStringLiteral("archived"), false},
        });
    }
    return JsonWriter::write(JsonObject{{QStringLiteral("total"), total}, {QStringLiteral("results"), results}});
}

QByteArray FakeCrm::dealAnswer(const QString &dealId)
{
    return JsonWriter::write(JsonObject{
        {QStringLiteral("id"), dealId},
        {QStringLiteral("properties"), JsonObject{{QStringLiteral("dealname"), QStringLiteral("qelvo app - RFQ")}}},
        {QStringLiteral("createdAt"), QStringLiteral("2024-03-01T10:00:00Z")},
        {QStringLiteral("updatedAt"), QStringLiteral("2024-03-01T10:00:00Z")},
        {QStringLiteral("archived"), false},
    });
}

void FakeCrm::useDefaultAnswers()
{
    setAnswer(QString::fromLatin1(searchPath), Answer::json(searchAnswer({QStringLiteral("1501")}, 1)));
    setAnswer(QString::fromLatin1(dealsPath), Answer::json(dealAnswer(), 201));
}

void FakeCrm::setAnswer(const QString &path, Answer answer)
{
    m_answers.insert(path, std::move(answer));
}

void FakeCrm::setFallbackAnswer(Answer answer)
{
    m_fallback = std::move(answer);
}

QList<FakeCrm::ReceivedRequest> FakeCrm::requestsTo(const QString &path) const
{
    QList<ReceivedRequest> out;
    for (const ReceivedRequest &request : m_requests) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

bool FakeCrm::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ReceivedRequest recorded;
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    recorded.method = QByteArray(method ? method : "").toUpper();
    recorded.path = request.url().path();
    recorded.query = request.url().query();
    for (const auto &header : request.headers())
        recorded.headers.append({header.first, header.second});
    recorded.body = request.body();
    m_requests.append(recorded);

    const Answer answer = m_answers.value(recorded.path, m_fallback);
    Q_EMIT requestReceived(recorded.path);
    if (answer.silent)
        return true;

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    if (!answer.contentType.isEmpty())
        responder.writeHeader("Content-Type", answer.contentType);
    for (const auto &[name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
    return true;
}

void FakeCrm::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
}

} // namespace kestrio::test
