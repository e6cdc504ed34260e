#include "support/fake_backend.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const char kLoginAnswer[] =
    R"({"customernumber":"4711","organisations":[{"organisation":"0001","shipToParties":[)"
    R"({"city":"Town","street":"Main street","postcode":"1234","name2":"","name1":"Plant 1",)"
    R"("housenum":"7","shipTo":"000010001"}]}],"roles":["EOrderCustomer"],)"
    R"("customername":"Test customer","DID":"did-1"})";
const char kBarcodesAnswer[] =
    R"({"container":[{"SHIPTO":"000010001","MAT":"102532101","MATNAME":"Helium","BARCODE":"111",)"
    R"("DELDATE":"20230101","DELNUMBER":"8001","ORDERNUMBER":"9001","DIRECTION":true,)"
    R"("CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D1","CUST_ORDER":"C1"}]})";
const char kChangeBarcodeAnswer[] =
    R"({"currentStatus":"1","previousStatus":"1","currentInUseStatus":"1","previousInUseStatus":"0"})";
const char kCreateAnswer[] = R"({"message":"Order received"})";
const char kQelvodocsAnswer[] =
    R"({"COA_NAME":"Certificate","COA":"coa-file","SDS_NAME":"Safety","SDS":"",)"
    R"("ISO_NAME":"ISO","ISO":"https://documents.example/iso.pdf","TDS_NAME":"Data","TDS":"tds-file"})";
const char kQelvodocsBatchAnswer[] =
    R"({"documents":[{"MATNUM":"102532101","SG_UNIQUE":"0","COA_NAME":"Certificate","COA":"coa-file",)"
    R"("SDS_NAME":"Safety","SDS":"sds-file"}]})";
// "%PDF-1.4 test" in base64.
const char kDocumentAnswer[] = R"({"material":[{"data":"JVBERi0xLjQgdGVzdA=="}]})";

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

} // namespace

QByteArray FakeBackend::ReceivedRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FakeBackend::ReceivedRequest::hasHeader(QByteArrayView name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeBackend::Answer FakeBackend::Answer::json(QByteArray body, int status)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

FakeBackend::Answer FakeBackend::Answer::withStatus(int status, QByteArray body)
{
    return json(std::move(body), status);
}

FakeBackend::Answer FakeBackend::Answer::silence()
{
    Answer answer;
    answer.silent = true;
    return answer;
}

FakeBackend::Answer FakeBackend::Answer::redirect(int status, const QByteArray &location)
{
    Answer answer;
    answer.status = status;
    answer.headers.append({QByteArrayLiteral("Location"), location});
    return answer;
}

FakeBackend::FakeBackend(QObject *parent) : QAbstractHttpServer(parent) {}

bool FakeBackend::start()
{
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl FakeBackend::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QUrl FakeBackend::url(const QString &path) const
{
    return QUrl(baseUrl().toString() + path);
}

quint16 FakeBackend::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 9; // discard: nobody listens there on a test machine
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

void FakeBackend::useDefaultAnswers()
{
    setAnswer(QString::fromLatin1(loginPath), Answer::json(kLoginAnswer));
    setAnswer(QString::fromLatin1(barcodesPath), Answer::json(kBarcodesAnswer));
    setAnswer(QString::fromLatin1(changeBarcodePath), Answer::json(kChangeBarcodeAnswer));
    setAnswer(QString::fromLatin1(createPath), Answer::json(kCreateAnswer));
    setAnswer(QString::fromLatin1(qelvodocsPath), Answer::json(kQelvodocsAnswer));
    setAnswer(QString::fromLatin1(qelvodocsBatchPath), Answer::json(kQelvodocsBatchAnswer));
    setAnswer(QString::fromLatin1(documentPath), Answer::json(kDocumentAnswer));
}

void FakeBackend::setAnswer(const QString &path, Answer answer)
{
    m_answers.insert(path, std::move(answer));
}

void FakeBackend::setFallbackAnswer(Answer answer)
{
    m_fallback = std::move(answer);
}

QList<FakeBackend::ReceivedRequest> FakeBackend::requestsTo(const QString &path) const
{
    QList<ReceivedRequest> found;
    for (const ReceivedRequest &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

FakeBackend::ReceivedRequest FakeBackend::lastRequest() const
{
    return m_requests.isEmpty() ? ReceivedRequest{} : m_requests.constLast();
}

bool FakeBackend::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ReceivedRequest received;
    received.method = methodName(request.method());
    received.path = request.url().path();
    for (const auto &header : request.headers())
        received.headers.append({header.first, header.second});
    received.body = request.body();
    m_requests.append(received);

    const Answer answer = m_answers.value(received.path, m_fallback);
    if (!answer.silent) {
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
        if (!answer.contentType.isEmpty())
            responder.writeHeader(QByteArrayLiteral("Content-Type"), answer.contentType);
        for (const auto &[key, value] : answer.headers)
            responder.writeHeader(key, value);
        responder.writeHeader(QByteArrayLiteral("Content-Length"),
                              QByteArray::number(answer.body.size()));
        responder.writeBody(answer.body);
    }
    Q_EMIT requestReceived(received.path);
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}
