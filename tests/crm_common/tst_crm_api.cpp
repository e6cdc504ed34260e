/*
 * Tests the contacts and deals CRM client packages against a local fake CRM server and against a
 * server that hangs up. Each test gets a fresh FakeCrm from init and builds an HttpClient on its
 * base URL. It wraps that client in a contacts or deals API object and waits on one operation with
 * QCoro::waitFor. It then checks both the typed result and the requests the fake logged. The last
 * three tests call the four authentication interceptors directly, with RequestOptions whose extra
 * "secure" entry holds schemes built by withSchemes and scheme, and check what they add and which
 * scheme lists they reject.
 */
#include "crm_contacts_api/auth/api_key_auth.h"
#include "crm_contacts_api/auth/basic_auth.h"
#include "crm_contacts_api/auth/bearer_auth.h"
#include "crm_contacts_api/auth/oauth.h"
#include "crm_contacts_api/crm_contacts_api.h"
#include "crm_contacts_api/model/filter.h"
#include "crm_contacts_api/model/filter_group.h"
#include "crm_deals_api/auth/api_key_auth.h"
#include "crm_deals_api/auth/basic_auth.h"
#include "crm_deals_api/auth/bearer_auth.h"
#include "crm_deals_api/auth/oauth.h"
#include "crm_deals_api/crm_deals_api.h"
#include "support/fake_crm.h"
#include "support/hang_up_server.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// A new client per call, so the interceptors an API object appends never pile up on a client that
// another test also uses; entryClassesAppendFourInterceptors counts them on such a fresh client.
std::shared_ptr<HttpClient> clientFor(const QUrl &baseUrl)
{
    return std::make_shared<HttpClient>(
        BaseOptions(baseUrl, std::chrono::milliseconds(90000), std::chrono::milliseconds(2000)));
}

// Builds a one-filter search for an exact email match; each make runs the lambda on a builder and
// .value() takes the built record. Fields left unset, sorts and properties, are written as empty
// lists, as the expected body in searchSendsExactlyTheCallersHeadersAndBody shows.
crm_contacts_api::PublicObjectSearchRequest searchFor(const QString &email)
{
    using namespace crm_contacts_api;
    const Filter filter = Filter::make([&](auto &b) {
                              b->value = email;
                              b->propertyName = u"email"_s;
                              b->operator_ = FilterOperator_Enum::EQ;
                          }).value();
    return PublicObjectSearchRequest::make([&](auto &b) {
               b->filterGroups = {FilterGroup::make([&](auto &g) { g->filters = {filter}; }).value()};
               b->limit = 10;
               b->after = 0;
           })
        .value();
}

// A deal input with only a dealname property; its associations stay empty and are written as
// "associations":[].
crm_deals_api::SimplePublicObjectInputForCreate dealInput()
{
    return crm_deals_api::SimplePublicObjectInputForCreate::make(
               [](auto &b) { b->properties.insert(u"dealname"_s, u"qelvo app - RFQ"_s); })
        .value();
}

// Lower-case header name, as a caller passes it; the search test checks that it reaches the server
// exactly once and unchanged.
const QMap<QString, QString> kHeaders{{u"authorization"_s, u"Bearer test-token-1"_s}};

// The interceptors read their scheme list from the "secure" entry of extra; no request is sent
// from these options, they are only passed to onRequest.
RequestOptions withSchemes(QVariantList schemes)
{
    RequestOptions options(u"POST"_s, u"/x"_s);
    options.extra.insert(u"secure"_s, schemes);
    return options;
}

// QVariantMap::insert replaces an existing key, so a key repeated in entries keeps its last value.
QVariantMap scheme(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &[key, value] : entries)
        map.insert(key, value);
    return map;
}

} // namespace

class TestCrmApi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void entryClassesAppendFourInterceptors();
    void searchSendsExactlyTheCallersHeadersAndBody();
    void dealCreationReadsTheCreatedObject();
    void failures_data();
    void failures();
    void droppedConnectionRepeatsOnlyTheSearch_data();
    void droppedConnectionRepeatsOnlyTheSearch();
    void interceptorsAddNothingWithoutCredentials();
    void interceptorsUseConfiguredCredentials();
    void malformedSchemesRejectTheRequest();

private:
    std::unique_ptr<FakeCrm> m_crm;
};

// QtTest calls init before every test function, so each test starts with a new fake server, an
// empty request log and the default answers; if start() fails, the test ends before the server is
// used.
void TestCrmApi::init()
{
    m_crm = std::make_unique<FakeCrm>();
    QVERIFY(m_crm->start());
    m_crm->useDefaultAnswers();
}

// Building one deals API object on a fresh client must append exactly four interceptors, in the
// order OAuth, Basic, Bearer, API key. The API must also keep the very client it was given.
void TestCrmApi::entryClassesAppendFourInterceptors()
{
    auto client = clientFor(m_crm->baseUrl());
    const crm_deals_api::CrmDealsApi deals(client);
    const auto chain = client->interceptors();
    QCOMPARE(chain.size(), 4);
    QVERIFY(dynamic_cast<crm_deals_api::OAuthInterceptor *>(chain[0].get()));
    QVERIFY(dynamic_cast<crm_deals_api::BasicAuthInterceptor *>(chain[1].get()));
    QVERIFY(dynamic_cast<crm_deals_api::BearerAuthInterceptor *>(chain[2].get()));
    QVERIFY(dynamic_cast<crm_deals_api::ApiKeyAuthInterceptor *>(chain[3].get()));
    // The packages' interceptors are types of their own.
    QVERIFY(!dynamic_cast<crm_contacts_api::OAuthInterceptor *>(chain[0].get()));
    QCOMPARE(deals.client(), client);
}

void TestCrmApi::searchSendsExactlyTheCallersHeadersAndBody()
{
    const crm_contacts_api::CrmContactsApi contacts(clientFor(m_crm->baseUrl()));
    QMap<QString, QString> headers = kHeaders;
    // The task is created while the caller still owns headers; inserting x-late afterwards, before
    // waitFor runs it, checks that the request carries the headers as they were at the call.
    auto task = contacts.getSearchApi().postCrmV3ObjectsContactsSearchDoSearch(
        headers, searchFor(u"buyer@example.com"_s));
    headers.insert(u"x-late"_s, u"1"_s); // changed after the call: must not reach the request
    const auto result = QCoro::waitFor(task);

    // The error text is built only when the result failed, since error() is read only in that
    // branch of the conditional.
    QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
    QCOMPARE(*result.value().data->total, 1);
    QCOMPARE(*result.value().data->results.at(0)->id, u"1501"_s);
    // The CRM's null property value is an absent entry, not a failure.
    QVERIFY(!result.value().data->results.at(0)->properties.contains(u"firstname"_s));
    QCOMPARE(result.value().response.statusCode, 200);

    // One logged request shows the search went out once, with no repeat.
    QCOMPARE(m_crm->requests().size(), 1);
    const FakeCrm::ReceivedRequest request = m_crm->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QString::fromLatin1(FakeCrm::searchPath));
    // No query string: with no API key credential configured, nothing is added to the URL.
    QCOMPARE(request.url.query(), QString());
    QCOMPARE(request.headerCount("authorization"), 1);
    // Compared without printing: a failure message must not show a credential.
    QVERIFY2(request.header("authorization") == QByteArray("Bearer test-token-1"),
             "the credential header differs");
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    // Neither the late header nor any API key header may appear, since the client has no
    // credentials for those schemes.
    for (const QByteArray &name : {QByteArray("x-late"), QByteArray("private-app"),
                                   QByteArray("private-app-legacy"), QByteArray("hapikey")})
        QCOMPARE(request.headerCount(name), 0);
    // The body must match byte for byte, so member order and the empty sorts and properties lists
    // are part of what is checked.
    QCOMPARE(
        request.body,
        QByteArray(
            R"({"filterGroups":[{"filters":[{"value":"buyer@example.com","propertyName":"email","operator":"EQ"}]}],)"
            R"("sorts":[],"properties":[],"limit":10,"after":0})"));
}

// requestsTo filters the log by path, so only the deals call is counted; the default answer for
// creation carries status 201.
void TestCrmApi::dealCreationReadsTheCreatedObject()
{
    const crm_deals_api::CrmDealsApi deals(clientFor(m_crm->baseUrl()));
    const auto result =
        QCoro::waitFor(deals.getBasicApi().postCrmV3ObjectsDealsCreate(kHeaders, dealInput()));
    QVERIFY(result.isOk());
    QCOMPARE(*result.value().data->id, u"9001"_s);
    QCOMPARE(result.value().response.statusCode, 201);
    const auto requests = m_crm->requestsTo(QString::fromLatin1(FakeCrm::dealsPath));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().body,
             QByteArray(R"({"properties":{"dealname":"qelvo app - RFQ"},"associations":[]})"));
}

// Each row gives the fake's status and body, whether it stays silent, and the expected error kind
// and status code. A 2xx body that cannot be read as the created object gives kind other with the
// 2xx status kept. Any non-2xx status gives badResponse, and silence gives receiveTimeout with
// status 0 because no response arrived.
void TestCrmApi::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("errorStatus");

    const int other = int(HttpErrorKind::other);
    const int badResponse = int(HttpErrorKind::badResponse);
    const QByteArray wellFormed = FakeCrm::dealAnswer();
    QTest::newRow("2xx without a required field")
        << 201 << QByteArray(R"({"id":"1"})") << false << other << 201;
    QTest::newRow("2xx without a body") << 200 << QByteArray() << false << other << 200;
    QTest::newRow("2xx body not JSON") << 200 << QByteArray("<html>") << false << other << 200;
    QTest::newRow("2xx body an array") << 200 << QByteArray("[]") << false << other << 200;
    // wellFormed is the fake's normal deal answer, so this row shows that a 404 is judged by its
    // status before the body is read.
    QTest::newRow("404 before reading") << 404 << wellFormed << false << badResponse << 404;
    QTest::newRow("401") << 401 << QByteArray() << false << badResponse << 401;
    QTest::newRow("500") << 500 << wellFormed << false << badResponse << 500;
    // failures adds a Location header to this row; the client must report the redirect rather than
    // follow it.
    QTest::newRow("302 not followed") << 302 << QByteArray() << false << badResponse << 302;
    // The status and body of this row are never used, because a silent answer takes neither.
    QTest::newRow("silence") << 200 << QByteArray() << true << int(HttpErrorKind::receiveTimeout) << 0;
}

void TestCrmApi::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(int, kind);
    QFETCH(int, errorStatus);

    FakeCrm::Answer answer = silent ? FakeCrm::Answer::silence() : FakeCrm::Answer::json(body, status);
    // Only the redirect row gets a Location header, and it points away from the fake.
    if (status == 302)
        answer.headers.append(std::pair<QByteArray, QByteArray>("Location", "http://127.0.0.1:9/elsewhere"));
    m_crm->setAnswer(QString::fromLatin1(FakeCrm::dealsPath), answer);

    const crm_deals_api::CrmDealsApi deals(clientFor(m_crm->baseUrl()));
    const auto result =
        QCoro::waitFor(deals.getBasicApi().postCrmV3ObjectsDealsCreate(kHeaders, dealInput()));
    QVERIFY(!result.isOk());
    QCOMPARE(int(result.error().kind), kind);
    QCOMPARE(result.error().statusCode(), errorStatus);
    // Exactly one request in every row: neither a bad answer nor silence makes the client send the
    // POST again.
    QCOMPARE(m_crm->requests().size(), 1);
    // The token never shows in the error's text.
    QVERIFY(!result.error().toString().contains(u"test-token-1"_s));
}

void TestCrmApi::droppedConnectionRepeatsOnlyTheSearch_data()
{
    QTest::addColumn<bool>("deal");
    QTest::newRow("deal creation") << true;
    QTest::newRow("contact search") << false;
}

// The CRM reads the request and closes the connection without a word: a deal
// is sent once per call, which fails as a lost connection (no answer); the
// search, which changes nothing, may be sent again.
void TestCrmApi::droppedConnectionRepeatsOnlyTheSearch()
{
    QFETCH(bool, deal);
    // HangUpServer logs each request it reads before closing the connection, so its log counts how
    // many times the client tried.
    HangUpServer server;
    QVERIFY(server.start());
    std::optional<HttpError> error;
    if (deal) {
        const crm_deals_api::CrmDealsApi deals(clientFor(server.url()));
        const auto result =
            QCoro::waitFor(deals.getBasicApi().postCrmV3ObjectsDealsCreate(kHeaders, dealInput()));
        QVERIFY(!result.isOk());
        error = result.error();
    } else {
        const crm_contacts_api::CrmContactsApi contacts(clientFor(server.url()));
        const auto result = QCoro::waitFor(contacts.getSearchApi().postCrmV3ObjectsContactsSearchDoSearch(
            kHeaders, searchFor(u"buyer@example.com"_s)));
        QVERIFY(!result.isOk());
        error = result.error();
    }
    // Both cases fail as kind other with no response attached, since the server never answered.
    QCOMPARE(error->kind, HttpErrorKind::other);
    QVERIFY(!error->response);
    // The search check asks for more than one request, not an exact count, so the number of
    // repeats is left to the client.
    if (deal)
        QCOMPARE(server.requests().size(), 1);
    else
        QVERIFY(server.requests().size() > 1);
    // The first logged request confirms each case reached its own path.
    QCOMPARE(server.requests().first().path,
             QString::fromLatin1(deal ? FakeCrm::dealsPath : FakeCrm::searchPath));
}

void TestCrmApi::interceptorsAddNothingWithoutCredentials()
{
    // No "secure" entry: nothing changes.
    RequestOptions plain(u"POST"_s, u"/x"_s);
    plain.headers.insert(u"authorization"_s, u"Bearer t"_s);
    const RequestOptions before = plain;
    // Default-constructed interceptors hold no credentials. onRequest returns an error only when
    // it rejects the request, so a false result means it passed the request on.
    crm_contacts_api::OAuthInterceptor oauth;
    crm_contacts_api::BasicAuthInterceptor basic;
    crm_contacts_api::BearerAuthInterceptor bearer;
    crm_contacts_api::ApiKeyAuthInterceptor apiKey;
    for (RequestInterceptor *interceptor :
         std::initializer_list<RequestInterceptor *>{&oauth, &basic, &bearer, &apiKey})
        QVERIFY(!interceptor->onRequest(plain));
    // Comparing the whole value shows that the preset authorization header and every other field
    // were left untouched.
    QCOMPARE(plain, before);

    // The schemes the operations list, with empty credential maps: nothing either.
    RequestOptions listed = withSchemes({
        scheme({{u"type"_s, u"apiKey"_s},
                {u"name"_s, u"hapikey"_s},
                {u"keyName"_s, u"hapikey"_s},
                {u"where"_s, u"query"_s}}),
        scheme({{u"type"_s, u"oauth2"_s}, {u"name"_s, u"oauth2"_s}}),
        scheme({{u"type"_s, u"apiKey"_s},
                {u"name"_s, u"private_apps"_s},
                {u"keyName"_s, u"private-app"_s},
                {u"where"_s, u"header"_s}}),
    });
    // The schemes are listed, but no interceptor has a credential under their names, so nothing is
    // added and nothing is rejected.
    const RequestOptions listedBefore = listed;
    for (RequestInterceptor *interceptor :
         std::initializer_list<RequestInterceptor *>{&oauth, &basic, &bearer, &apiKey})
        QVERIFY(!interceptor->onRequest(listed));
    QCOMPARE(listed, listedBefore);
}

void TestCrmApi::interceptorsUseConfiguredCredentials()
{
    // Two bearer schemes with different names and two API key schemes, one for the query and one
    // for a header; the same options pass through both interceptors below.
    RequestOptions options = withSchemes({
        scheme({{u"type"_s, u"http"_s}, {u"scheme"_s, u"bearer"_s}, {u"name"_s, u"first"_s}}),
        scheme({{u"type"_s, u"http"_s}, {u"scheme"_s, u"bearer"_s}, {u"name"_s, u"second"_s}}),
        scheme({{u"type"_s, u"apiKey"_s},
                {u"name"_s, u"k"_s},
                {u"keyName"_s, u"hapikey"_s},
                {u"where"_s, u"query"_s}}),
        scheme({{u"type"_s, u"apiKey"_s},
                {u"name"_s, u"h"_s},
                {u"keyName"_s, u"private-app"_s},
                {u"where"_s, u"header"_s}}),
    });
    // The bearer interceptor knows second and third but not first. first is skipped for lack of a
    // token, so second's token T2 is used, and third, which is not listed, is never used.
    crm_deals_api::BearerAuthInterceptor bearer({{u"second"_s, u"T2"_s}, {u"third"_s, u"T3"_s}});
    QVERIFY(!bearer.onRequest(options));
    // Compared without printing: a failure message must not show a credential.
    QVERIFY2(options.headers.value(u"Authorization"_s) == u"Bearer T2"_s, "the credential header differs");

    // Unlike the bearer case, both API key schemes apply: k puts K1 into the query as hapikey and
    // h puts H1 into the private-app header, each under its scheme's keyName.
    crm_deals_api::ApiKeyAuthInterceptor apiKey({{u"k"_s, u"K1"_s}, {u"h"_s, u"H1"_s}});
    QVERIFY(!apiKey.onRequest(options));
    QCOMPARE(options.queryParameters.value(u"hapikey"_s), u"K1"_s);
    QCOMPARE(options.headers.value(u"private-app"_s), u"H1"_s);

    // Only the first listed scheme that has a token counts.
    RequestOptions oauthOptions = withSchemes({scheme({{u"type"_s, u"oauth"_s}, {u"name"_s, u"a"_s}}),
                                               scheme({{u"type"_s, u"oauth2"_s}, {u"name"_s, u"b"_s}})});
    // Both a and b have tokens, and the first scheme is typed oauth rather than oauth2, yet a is
    // the one used, so both type spellings are accepted.
    crm_deals_api::OAuthInterceptor oauth({{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}});
    QVERIFY(!oauth.onRequest(oauthOptions));
    // Compared without printing: a failure message must not show a credential.
    QVERIFY2(oauthOptions.headers.value(u"Authorization"_s) == u"Bearer A"_s,
             "the credential header differs");
}

// Each case returns an error instead of passing the request on: a secure entry that is not a list,
// an apiKey scheme without where, and a scheme whose name is a number.
void TestCrmApi::malformedSchemesRejectTheRequest()
{
    crm_contacts_api::ApiKeyAuthInterceptor apiKey;
    RequestOptions notAList(u"POST"_s, u"/x"_s);
    notAList.extra.insert(u"secure"_s, u"apiKey"_s);
    QVERIFY(apiKey.onRequest(notAList));

    RequestOptions withoutWhere =
        withSchemes({scheme({{u"type"_s, u"apiKey"_s}, {u"name"_s, u"k"_s}, {u"keyName"_s, u"x"_s}})});
    const auto error = apiKey.onRequest(withoutWhere);
    QVERIFY(error);
    // A scheme missing where is reported as kind other.
    QCOMPARE(error->kind, HttpErrorKind::other);

    RequestOptions numberValue = withSchemes({scheme({{u"type"_s, u"oauth2"_s}, {u"name"_s, 5}})});
    crm_contacts_api::OAuthInterceptor oauth;
    QVERIFY(oauth.onRequest(numberValue));
}

KESTRIO_TEST_GUILESS_MAIN(TestCrmApi)
#include "tst_crm_api.moc"
