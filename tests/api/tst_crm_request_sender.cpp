/*
 * Drives CrmRequestSender against FakeCrm, a local HTTP server that init() starts fresh before
 * each test function. A send makes up to two POSTs: a contact search by email, then a deal
 * creation tied to the contact found. The tests set an answer for each path on the fake and then
 * inspect the outcome and the requests the fake recorded. config() points at the fake with plain
 * loopback HTTP allowed and a 1.5 s receive timeout, so the silence cases end quickly. The cases
 * cover a missing configuration, failing searches and deals, answers that break off after a 2xx,
 * token leaks into error texts, and a sender destroyed mid-send.
 */
#include "api/strategies/live/crm_request_sender.h"
#include "platform/settings/app_settings.h"
#include "support/fake_crm.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// The access token serves only to be matched in headers and searched for in error texts.
const QString kToken = u"pat-eu1-0b7c2f9e-1111-4a2b-9c3d-0123456789ab"_s;
const QString kEmail = u"buyer@example.com"_s;
// Request text as the cart writes it: JSON, with quotation marks inside a value.
const QString kDescription =
    QStringLiteral("{\"customerNumber\":\"4711\",\"requests\":[{\"text\":\"5 l \\\"N2\\\"\"}]}");
// The paths come from the fake itself, so answers and request counts refer to the routes it
// actually serves.
const QString kSearch = QString::fromLatin1(FakeCrm::searchPath);
const QString kDeals = QString::fromLatin1(FakeCrm::dealsPath);

using Kind = CrmRequestOutcome::Kind;

} // namespace

class TestCrmRequestSender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void searchesThenCreatesTheDeal();
    void noContactFound_data();
    void noContactFound();
    void notConfigured_data();
    void notConfigured();
    void searchFailures_data();
    void searchFailures();
    void dealFailures_data();
    void dealFailures();
    void dealTakenIsSentWhateverFollows_data();
    void dealTakenIsSentWhateverFollows();
    void tokenNeverInErrorTexts();
    void senderMayGoAwayWhileSending();
    void takesItsConfigurationFromTheSettings();

private:
    CrmRequestSender::Config config(QUrl baseUrl = QUrl()) const;
    CrmRequestOutcome send(const CrmRequestSender::Config &config);

    std::unique_ptr<FakeCrm> m_crm;
};

// An empty baseUrl means the fake's own address; any other value replaces it.
CrmRequestSender::Config TestCrmRequestSender::config(QUrl baseUrl) const
{
    CrmRequestSender::Config c;
    c.baseUrl = baseUrl.isEmpty() ? m_crm->baseUrl() : baseUrl;
    c.accessToken = kToken;
    c.allowLoopbackHttp = true;
    c.receiveTimeout = std::chrono::milliseconds(1500);
    return c;
}

// QCoro::waitFor runs an event loop until the task ends, and the sender stays alive on the stack
// for the whole send.
CrmRequestOutcome TestCrmRequestSender::send(const CrmRequestSender::Config &config)
{
    CrmRequestSender sender(config);
    return QCoro::waitFor(sender.send(kEmail, kDescription));
}

// Qt calls init before every test function, so each one gets a new server with an empty request
// log; a failure to start fails that test.
void TestCrmRequestSender::init()
{
    m_crm = std::make_unique<FakeCrm>();
    QVERIFY(m_crm->start());
    m_crm->useDefaultAnswers();
}

void TestCrmRequestSender::searchesThenCreatesTheDeal()
{
    // Relies on the fake's default answers: a search hit whose contact id 1501 shows up in the
    // deal's association below.
    const CrmRequestOutcome outcome = send(config());
    QCOMPARE(outcome.kind, Kind::sent);
    QVERIFY(!outcome.error);

    const auto requests = m_crm->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].path, kSearch);
    QCOMPARE(requests[1].path, kDeals);
    // The search asks for contacts whose email equals the buyer's address, with limit 10 and
    // offset 0.
    QCOMPARE(
        requests[0].body,
        QByteArray(
            R"({"filterGroups":[{"filters":[{"value":"buyer@example.com","propertyName":"email","operator":"EQ"}]}],)"
            R"("sorts":[],"properties":[],"limit":10,"after":0})"));
    // The cart text is embedded as one JSON string, so its quotation marks are escaped, and its
    // backslash-quote pairs are escaped once more. The association links the deal to the id 1501
    // from the search answer.
    QCOMPARE(
        requests[1].body,
        QByteArray(
            "{\"properties\":{\"description\":\"{\\\"customerNumber\\\":\\\"4711\\\",\\\"requests\\\":[{"
            "\\\"text\\\":\\\"5 l \\\\\\\"N2\\\\\\\"\\\"}]}\","
            R"("dealname":"qelvo app - RFQ","dealstage":"qualifiedtobuy","pipeline":"default"},)"
            R"("associations":[{"to":{"id":"1501"},"types":[{"associationCategory":"HUBSPOT_DEFINED","associationTypeId":3}]}]})"));
    for (const FakeCrm::ReceivedRequest &request : requests) {
        QCOMPARE(request.method, QByteArray("POST"));
        // No query string: the credential travels only in the header.
        QCOMPARE(request.url.query(), QString());
        // Exactly one authorization header, not one added twice.
        QCOMPARE(request.headerCount("authorization"), 1);
        // Compared without printing: a failure message must not show a credential.
        QVERIFY2(request.header("authorization") == (u"Bearer "_s + kToken).toUtf8(),
                 "the credential header differs");
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // Nothing from the interceptors.
        for (const QByteArray &name :
             {QByteArray("private-app"), QByteArray("private-app-legacy"), QByteArray("hapikey")})
            QCOMPARE(request.headerCount(name), 0);
    }
}

// The total decides: a total of 0 gives contactNotFound even when a result is listed, while a
// positive total with no results gives noContactId.
void TestCrmRequestSender::noContactFound_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("kind");
    QTest::newRow("total 0") << FakeCrm::searchAnswer({}, 0) << int(Kind::contactNotFound);
    QTest::newRow("total 0 with a result")
        << FakeCrm::searchAnswer({u"7"_s}, 0) << int(Kind::contactNotFound);
    QTest::newRow("total 3, no results") << FakeCrm::searchAnswer({}, 3) << int(Kind::noContactId);
}

void TestCrmRequestSender::noContactFound()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, kind);
    m_crm->setAnswer(kSearch, FakeCrm::Answer::json(answer));
    QCOMPARE(int(send(config()).kind), kind);
    // Neither case goes on to create a deal.
    QCOMPARE(m_crm->requestsTo(kDeals).size(), 0);
}

// Each row breaks one condition for a usable configuration: an empty token, plain HTTP without the
// loopback flag, HTTP to a host that is not loopback, no base URL, user info in the URL, or a
// scheme that is not HTTP.
void TestCrmRequestSender::notConfigured_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("loopbackHttp");
    QTest::newRow("no token") << QString() << QString() << true;
    QTest::newRow("http without the test flag") << QString() << kToken << false;
    QTest::newRow("http to another host") << u"http://192.0.2.1:8080"_s << kToken << true;
    QTest::newRow("no base location") << u"-"_s << kToken << true;
    QTest::newRow("user info in the location") << u"https://me:pw@127.0.0.1"_s << kToken << true;
    QTest::newRow("not http at all") << u"ftp://127.0.0.1"_s << kToken << true;
}

void TestCrmRequestSender::notConfigured()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, token);
    QFETCH(bool, loopbackHttp);
    // "-" stands for an empty base URL, because an empty string already means the fake's address
    // in config().
    CrmRequestSender::Config c = config(baseUrl == u"-" ? QUrl() : QUrl(baseUrl));
    if (baseUrl == u"-")
        c.baseUrl = QUrl();
    c.accessToken = token;
    c.allowLoopbackHttp = loopbackHttp;
    QCOMPARE(send(c).kind, Kind::notConfigured);
    // A configuration that is not usable is refused before any request leaves.
    QCOMPARE(m_crm->requests().size(), 0);

    // HTTPS is accepted without the flag, while plain HTTP to localhost is accepted only with it.
    QVERIFY(CrmRequestSender::isAcceptableBaseUrl(QUrl(u"https://api.crm.example"_s), false));
    QVERIFY(CrmRequestSender::isAcceptableBaseUrl(QUrl(u"http://localhost:1234"_s), true));
    QVERIFY(!CrmRequestSender::isAcceptableBaseUrl(QUrl(u"http://localhost:1234"_s), false));
}

// Any status other than 2xx becomes badResponse and keeps the status. Transport failures carry
// status 0. A 2xx whose body lacks a numeric total, a results list or createdAt in a result
// becomes other with status 200.
void TestCrmRequestSender::searchFailures_data()
{
    QTest::addColumn<int>("status"); // -1: refused, -2: silent
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("errorKind");
    QTest::addColumn<int>("errorStatus");

    const int bad = int(HttpErrorKind::badResponse);
    const int other = int(HttpErrorKind::other);
    QTest::newRow("302 not followed") << 302 << QByteArray() << bad << 302;
    QTest::newRow("401") << 401 << QByteArray(R"({"message":"no"})") << bad << 401;
    QTest::newRow("403") << 403 << QByteArray() << bad << 403;
    QTest::newRow("404") << 404 << QByteArray() << bad << 404;
    QTest::newRow("500") << 500 << QByteArray() << bad << 500;
    QTest::newRow("503") << 503 << QByteArray() << bad << 503;
    QTest::newRow("refused") << -1 << QByteArray() << other << 0;
    QTest::newRow("silent") << -2 << QByteArray() << int(HttpErrorKind::receiveTimeout) << 0;
    QTest::newRow("2xx, empty body") << 200 << QByteArray() << other << 200;
    QTest::newRow("2xx, no JSON") << 200 << QByteArray("<html></html>") << other << 200;
    QTest::newRow("2xx, no total") << 200 << QByteArray(R"({"results":[]})") << other << 200;
    QTest::newRow("2xx, result without createdAt")
        << 200 << QByteArray(R"({"total":1,"results":[{"id":"1","updatedAt":"2024-01-01T00:00:00Z"}]})")
        << other << 200;
    QTest::newRow("2xx, total as text") << 200 << QByteArray(R"({"total":"1","results":[]})") << other << 200;
}

void TestCrmRequestSender::searchFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, errorKind);
    QFETCH(int, errorStatus);

    CrmRequestSender::Config c = config();
    if (status == -1) {
        // The sender connects to a port with nothing listening, so the connection is refused.
        c.baseUrl = QUrl(u"http://127.0.0.1:"_s + QString::number(FakeCrm::closedPort()));
    } else if (status == -2) {
        m_crm->setAnswer(kSearch, FakeCrm::Answer::silence());
    } else if (status == 302) {
        // Following it would send the token and the body a second time.
        m_crm->setAnswer(kSearch,
                         FakeCrm::Answer::redirect(302, m_crm->baseUrl().toEncoded() + "/elsewhere"));
        // The redirect target would answer a valid search, so a redirect that was followed would
        // show up as a request to /elsewhere and as a sent outcome.
        m_crm->setAnswer(u"/elsewhere"_s, FakeCrm::Answer::json(FakeCrm::searchAnswer({u"1"_s}, 1)));
    } else {
        m_crm->setAnswer(kSearch, FakeCrm::Answer::json(body, status));
    }

    const CrmRequestOutcome outcome = send(c);
    QCOMPARE(outcome.kind, Kind::failed);
    QVERIFY(outcome.error);
    QCOMPARE(int(outcome.error->kind), errorKind);
    QCOMPARE(outcome.error->statusCode(), errorStatus);
    QCOMPARE(m_crm->requestsTo(kDeals).size(), 0);
    QCOMPARE(m_crm->requestsTo(u"/elsewhere"_s).size(), 0);
}

// An errorKind of -1 means the outcome must carry no error.
void TestCrmRequestSender::dealFailures_data()
{
    QTest::addColumn<int>("status"); // -2: silent
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("errorKind");

    // Any 2xx on the deal counts as sent, whatever the body holds.
    QTest::newRow("2xx, unreadable answer counts as sent")
        << 201 << QByteArray(R"({"id":"9"})") << int(Kind::sent) << -1;
    QTest::newRow("2xx, empty answer counts as sent") << 200 << QByteArray() << int(Kind::sent) << -1;
    QTest::newRow("500") << 500 << QByteArray() << int(Kind::failed) << int(HttpErrorKind::badResponse);
    QTest::newRow("silent") << -2 << QByteArray() << int(Kind::failed) << int(HttpErrorKind::receiveTimeout);
}

void TestCrmRequestSender::dealFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    QFETCH(int, errorKind);

    m_crm->setAnswer(kDeals, status == -2 ? FakeCrm::Answer::silence() : FakeCrm::Answer::json(body, status));
    const CrmRequestOutcome outcome = send(config());
    QCOMPARE(int(outcome.kind), kind);
    // An error must be present exactly when the row names one.
    QCOMPARE(outcome.error.has_value(), errorKind >= 0);
    if (outcome.error)
        QCOMPARE(int(outcome.error->kind), errorKind);
    // The deal is posted exactly once in every row, with no retry.
    QCOMPARE(m_crm->requestsTo(kDeals).size(), 1);
}

void TestCrmRequestSender::dealTakenIsSentWhateverFollows_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("bodyPart");
    QTest::addColumn<bool>("stalls");
    QTest::addColumn<int>("kind");

    // A raw status line and headers whose Content-Length of 100 promises more body than is ever
    // written.
    const QByteArray created =
        "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n";
    // brokenOff writes the bytes and closes the connection; stalling writes them and then keeps
    // the connection open until the 1.5 s receive timeout.
    QTest::newRow("201, the body breaks off")
        << created << QByteArray(R"({"id":"9)") << false << int(Kind::sent);
    QTest::newRow("201, headers, then a close") << created << QByteArray() << false << int(Kind::sent);
    QTest::newRow("201, then nothing until the receive time-out")
        << created << QByteArray(R"({"id":)") << true << int(Kind::sent);
    // Only a 2xx answer says the deal was taken.
    QTest::newRow("503, the body breaks off")
        << QByteArray("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 100\r\n\r\n") << QByteArray("{")
        << false << int(Kind::failed);
}

// Once the CRM has answered 2xx, it has the deal: a failure would make the
// user send it a second time.
void TestCrmRequestSender::dealTakenIsSentWhateverFollows()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, bodyPart);
    QFETCH(bool, stalls);
    QFETCH(int, kind);

    m_crm->setAnswer(kDeals, stalls ? FakeCrm::Answer::stalling(head + bodyPart)
                                    : FakeCrm::Answer::brokenOff(head + bodyPart));
    const CrmRequestOutcome outcome = send(config());
    QCOMPARE(int(outcome.kind), kind);
    // An error is expected only for the 503 row.
    QCOMPARE(outcome.error.has_value(), kind == int(Kind::failed));
    QCOMPARE(m_crm->requestsTo(kDeals).size(), 1);
}

void TestCrmRequestSender::tokenNeverInErrorTexts()
{
    // A 401 yields an error object that carries the request options, including the authorization
    // header.
    m_crm->setAnswer(kSearch, FakeCrm::Answer::json(QByteArray(R"({"message":"denied"})"), 401));
    const CrmRequestOutcome outcome = send(config());
    QVERIFY(outcome.error);
    // The request options inside the error hold the header; every printed form hides it.
    // Compared without printing: a failure message must not show a credential.
    QVERIFY2(outcome.error->requestOptions.headers.value(u"authorization"_s) == u"Bearer "_s + kToken,
             "the credential header differs");
    // The QDebug stream form is collected as well, so that it can be searched like the other
    // texts.
    QString debugText;
    QDebug(&debugText) << *outcome.error;
    // Four printed forms are searched: the error's text form, its message, its debug output and
    // the text form of its request options.
    for (const QString &text : {outcome.error->toString(), outcome.error->message, debugText,
                                outcome.error->requestOptions.toString()})
        QVERIFY2(!text.contains(kToken), "the access token shows in an error text");
}

// The sender is destroyed right after send() returns its task. The test expects the task to finish
// anyway, with both requests sent.
void TestCrmRequestSender::senderMayGoAwayWhileSending()
{
    auto sender = std::make_unique<CrmRequestSender>(config());
    QCoro::Task<CrmRequestOutcome> task = sender->send(kEmail, kDescription);
    sender.reset();
    QCOMPARE(QCoro::waitFor(task).kind, Kind::sent);
    QCOMPARE(m_crm->requests().size(), 2);
}

// The settings constructor reads the base URL, the token and the loopback flag from AppSettings.
void TestCrmRequestSender::takesItsConfigurationFromTheSettings()
{
    AppSettings settings;
    settings.crmBaseUrl = m_crm->baseUrl();
    settings.crmAccessToken = kToken;
    settings.allowPlainHttpOnLoopback = true;
    {
        CrmRequestSender sender(settings);
        QCOMPARE(QCoro::waitFor(sender.send(kEmail, kDescription)).kind, Kind::sent);
    }
    QCOMPARE(m_crm->requests().size(), 2);
    // Compared without printing: a failure message must not show a credential.
    QVERIFY2(m_crm->requests().first().header("authorization") == (u"Bearer "_s + kToken).toUtf8(),
             "the credential header differs");

    // With the flag off, the fake's plain HTTP address is refused, and the request count stays at
    // the two from before.
    settings.allowPlainHttpOnLoopback = false;
    CrmRequestSender plain(settings);
    QCOMPARE(QCoro::waitFor(plain.send(kEmail, kDescription)).kind, Kind::notConfigured);
    QCOMPARE(m_crm->requests().size(), 2);
}

KESTRIO_TEST_GUILESS_MAIN(TestCrmRequestSender)
#include "tst_crm_request_sender.moc"
