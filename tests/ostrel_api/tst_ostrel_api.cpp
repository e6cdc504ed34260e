#include "ostrel_api/auth/api_key_auth_interceptor.h"
#include "ostrel_api/auth/auth_interceptor.h"
#include "ostrel_api/auth/basic_auth_interceptor.h"
#include "ostrel_api/auth/bearer_auth_interceptor.h"
#include "ostrel_api/auth/oauth_interceptor.h"
#include "ostrel_api/ostrel_api.h"
#include "platform/http/http_client.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "support/await_task.h"
#include "support/fake_backend.h"
#include "support/hang_up_server.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QTest>

using namespace ostrel_api;
using kestrio::HttpClient;
using kestrio::HttpErrorKind;
using kestrio::JsonReader;
using kestrio::JsonWriter;

namespace {

// Runs a task to its end on this thread's event loop.
using kestrio::test::await;

template <class T> QByteArray serialized(const T &record)
{
    const auto json = standardSerializers().serialize(record);
    return json ? JsonWriter::write(json.value()) : QByteArray("<failed>");
}

template <class T> kestrio::records::Result<T> decode(const QByteArray &text)
{
    const kestrio::JsonParseResult parsed = JsonReader::parse(text);
    Q_ASSERT(parsed.ok());
    return standardSerializers().deserialize<T>(*parsed.value);
}

std::shared_ptr<HttpClient> clientFor(const FakeBackend &backend)
{
    kestrio::BaseOptions options;
    options.baseUrl = backend.baseUrl();
    options.connectTimeout = std::chrono::milliseconds(2000);
    options.receiveTimeout = std::chrono::milliseconds(2000);
    return std::make_shared<HttpClient>(options);
}

} // namespace

class TestOstrelApi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyRequestIsEmptyObject();
    void unsetFieldsAreLeftOutAndEmptyListsKept();
    void builderBuildsTheSameRecordUntilChanged();
    void equalityAndHash();
    void textForm();
    void strictDecoding_data();
    void strictDecoding();
    void nullCountsAsAbsent();
    void deliveryKeysWrittenInAnswerOrder();
    void dates();
    void defaultClientOptions();
    void givenClientKeepsItsOptionsAndInterceptors();
    void interceptorsChangeNothing();
    void interceptorsWithTokens();
    void operationSendsExactBody();
    void operationDecodesAnswer();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void clientErrorsPassThrough();
    void droppedConnectionRepeatsOnlyReadOnlyOperations_data();
    void droppedConnectionRepeatsOnlyReadOnlyOperations();
};

void TestOstrelApi::emptyRequestIsEmptyObject()
{
    const auto request = OEOrderPortletLoginMobPostRequest::make([](auto &) {});
    QVERIFY(request);
    QCOMPARE(serialized(request.value()), QByteArray("{}"));
}

void TestOstrelApi::unsetFieldsAreLeftOutAndEmptyListsKept()
{
    const auto request = OEOrderPortletBarcodesMobPostRequest::make([](auto &b) {
        b->DID = QStringLiteral("did");
        b->VKORG = QStringLiteral("0001");
    });
    QCOMPARE(serialized(request.value()), QByteArray(R"({"DID":"did","VKORG":"0001"})"));

    const auto batch = OEOrderPortletQelvodocsBatchMobPostRequest::make([](auto &b) {
        b->DID = QStringLiteral("did");
        b->materials = QList<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner>();
    });
    QCOMPARE(serialized(batch.value()), QByteArray(R"({"DID":"did","materials":[]})"));

    const auto change = OEOrderPortletChangeBarcodeMobPostRequest::make([](auto &b) {
        b->barcodeStatus = 1;
        b->inUseStatus = 0;
        b->BARCODE = QStringLiteral("123");
    });
    QCOMPARE(serialized(change.value()),
             QByteArray(R"({"barcodeStatus":1,"inUseStatus":0,"BARCODE":"123"})"));
}

void TestOstrelApi::builderBuildsTheSameRecordUntilChanged()
{
    OEOrderPortletLoginMobPostRequestBuilder builder;
    builder->useremail = QStringLiteral("a@b.example");
    const auto first = builder.build();
    const auto second = builder.build();
    QVERIFY(first.value().isSameObject(second.value()));

    builder->password = QStringLiteral("secret");
    const auto third = builder.build();
    QVERIFY(!third.value().isSameObject(first.value()));
    QCOMPARE(*third.value()->useremail, QStringLiteral("a@b.example"));
}

void TestOstrelApi::equalityAndHash()
{
    const auto make = [](const QString &name) {
        return OEOrderPortletLoginMobPost200Response::make([&](auto &b) {
                   b->customernumber = QStringLiteral("1");
                   b->roles = QList<QString>{name, QStringLiteral("x")};
               })
            .value();
    };
    QCOMPARE(make(QStringLiteral("a")), make(QStringLiteral("a")));
    QCOMPARE(make(QStringLiteral("a")).hashCode(), make(QStringLiteral("a")).hashCode());
    QVERIFY(make(QStringLiteral("a")) != make(QStringLiteral("b")));
    QVERIFY(make(QStringLiteral("a")).hashCode() < (1u << 29));
}

void TestOstrelApi::textForm()
{
    const auto request = OEOrderPortletCreateMobPostRequest::make([](auto &b) {
        b->reference = QStringLiteral("ref");
        b->items = QList<OEOrderPortletCreateMobPostRequestItemsInner>{
            OEOrderPortletCreateMobPostRequestItemsInner::make([](auto &i) { i->quantity = 2; }).value()};
    });
    QCOMPARE(request.value().toString(),
             QStringLiteral("OEOrderPortletCreateMobPostRequest {\n  reference=ref,\n"
                            "  items=[OEOrderPortletCreateMobPostRequestItemsInner {\n"
                            "    quantity=2,\n  }],\n}"));
}

void TestOstrelApi::strictDecoding_data()
{
    QTest::addColumn<QByteArray>("loginAnswer");
    QTest::addColumn<bool>("readable");
    QTest::newRow("well formed") << QByteArray(R"({"customernumber":"1","DID":"d","roles":["r"]})") << true;
    QTest::newRow("unknown keys ignored")
        << QByteArray(R"({"customernumber":"1","extra":{"a":[1]}})") << true;
    QTest::newRow("number for text") << QByteArray(R"({"customernumber":123})") << false;
    QTest::newRow("object for list") << QByteArray(R"({"roles":{}})") << false;
    QTest::newRow("number in text list") << QByteArray(R"({"roles":["a",1]})") << false;
    QTest::newRow("wrong type nested")
        << QByteArray(R"({"organisations":[{"organisation":"0001","shipToParties":[{"city":7}]}]})") << false;
    QTest::newRow("array answer") << QByteArray(R"([])") << false;
}

void TestOstrelApi::strictDecoding()
{
    QFETCH(QByteArray, loginAnswer);
    QFETCH(bool, readable);
    QCOMPARE(bool(decode<OEOrderPortletLoginMobPost200Response>(loginAnswer)), readable);
}

void TestOstrelApi::nullCountsAsAbsent()
{
    using ShipTo = OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner;
    const auto withNull = decode<ShipTo>(R"({"city":"Town","name2":null})");
    const auto without = decode<ShipTo>(R"({"city":"Town"})");
    QVERIFY(withNull && without);
    QCOMPARE(withNull.value(), without.value());
    QVERIFY(!withNull.value()->name2);

    const auto direction =
        decode<OEOrderPortletBarcodesMobPost200Response>(R"({"container":[{"DIRECTION":"true"}]})");
    QVERIFY(!direction);
    const auto flag =
        decode<OEOrderPortletBarcodesMobPost200Response>(R"({"container":[{"DIRECTION":false,"MAT":"1"}]})");
    QVERIFY(flag);
    QCOMPARE(flag.value()->container->at(0)->DIRECTION, std::optional<bool>(false));
}

void TestOstrelApi::deliveryKeysWrittenInAnswerOrder()
{
    const QByteArray inAnswerOrder =
        R"({"SHIPTO":"1","MAT":"2","MATNAME":"3","SG_UNIQUE":"4","SG_NAME":"5","BARCODE":"6",)"
        R"("TESTDATE":"7","VALDATE":"8","SG_VALDATE":"9","PRODDATE":"10","DELDATE":"11","DELNUMBER":"12",)"
        R"("ORDERNUMBER":"13","DIRECTION":true,"CUSTBARCODE":"15","ORDERITEM":"16","ORDERDATE":"17",)"
        R"("CYLSTATUS":"18","INUSE_STATUS":"19","REMARK":"20","CYLNUM":"21","VALVE":"22","VOLUME":"23",)"
        R"("CARRIER":"24","CUST_ORDER":"25"})";
    const QByteArray reversed =
        R"({"CUST_ORDER":"25","CARRIER":"24","VOLUME":"23","VALVE":"22","CYLNUM":"21","REMARK":"20",)"
        R"("INUSE_STATUS":"19","CYLSTATUS":"18","ORDERDATE":"17","ORDERITEM":"16","CUSTBARCODE":"15",)"
        R"("DIRECTION":true,"ORDERNUMBER":"13","DELNUMBER":"12","DELDATE":"11","PRODDATE":"10",)"
        R"("SG_VALDATE":"9","VALDATE":"8","TESTDATE":"7","BARCODE":"6","SG_NAME":"5","SG_UNIQUE":"4",)"
        R"("MATNAME":"3","MAT":"2","SHIPTO":"1"})";
    const auto delivery = decode<OEOrderPortletBarcodesMobPost200ResponseContainerInner>(reversed);
    QVERIFY(delivery);
    QCOMPARE(serialized(delivery.value()), inAnswerOrder);
}

void TestOstrelApi::dates()
{
    const Date date(2024, 12, 31);
    QCOMPARE(date.toString(), QStringLiteral("2024-12-31"));
    QCOMPARE(Date(987, 3, 7).toString(), QStringLiteral("0987-03-07"));
    QCOMPARE(DateSerializer::deserialize(DateSerializer::serialize(Date(987, 3, 7)).value()).value(),
             Date(987, 3, 7));
    const auto written = DateSerializer::serialize(date);
    QVERIFY(written);
    const auto read = DateSerializer::deserialize(written.value());
    QVERIFY(read);
    QCOMPARE(read.value(), date);
    QVERIFY(Date(2024, 1, 2).compareTo(Date(2023, 12, 31)) > 0);
    QVERIFY(standardSerializers().contains(QStringLiteral("Date")));
    QVERIFY(standardSerializers().contains(QStringLiteral("OEOrderPortletLoginMobPostRequest")));
}

void TestOstrelApi::defaultClientOptions()
{
    const OstrelApi api(QUrl(QStringLiteral("https://backend.example")));
    QCOMPARE(api.httpClient()->options().connectTimeout, std::chrono::milliseconds(5000));
    QCOMPARE(api.httpClient()->options().receiveTimeout, std::chrono::milliseconds(3000));
    QCOMPARE(api.httpClient()->options().baseUrl, QUrl(QStringLiteral("https://backend.example")));
    QCOMPARE(api.httpClient()->interceptors().size(), 4);
}

namespace {
struct MarkerInterceptor : kestrio::RequestInterceptor {
    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &) override { return std::nullopt; }
};
} // namespace

void TestOstrelApi::givenClientKeepsItsOptionsAndInterceptors()
{
    kestrio::BaseOptions options;
    options.connectTimeout = std::chrono::milliseconds(90000);
    options.receiveTimeout = std::chrono::milliseconds(60000);
    auto client = std::make_shared<HttpClient>(options);
    auto marker = std::make_shared<MarkerInterceptor>();
    client->addInterceptor(marker);

    const OstrelApi api(client);
    QCOMPARE(api.httpClient().get(), client.get());
    QCOMPARE(client->options().connectTimeout, std::chrono::milliseconds(90000));
    QCOMPARE(client->options().receiveTimeout, std::chrono::milliseconds(60000));
    const auto chain = client->interceptors();
    QCOMPARE(chain.size(), 5);
    QCOMPARE(chain.at(0).get(), marker.get());
    QVERIFY(std::dynamic_pointer_cast<OAuthInterceptor>(chain.at(1)));
    QVERIFY(std::dynamic_pointer_cast<BasicAuthInterceptor>(chain.at(2)));
    QVERIFY(std::dynamic_pointer_cast<BearerAuthInterceptor>(chain.at(3)));
    QVERIFY(std::dynamic_pointer_cast<ApiKeyAuthInterceptor>(chain.at(4)));
}

void TestOstrelApi::interceptorsChangeNothing()
{
    const OstrelApi api(QUrl(QStringLiteral("https://backend.example")));
    kestrio::RequestOptions options = DefaultApi::operationOptions(QStringLiteral("/x"));
    options.headers.insert(QStringLiteral("X-Test"), QStringLiteral("1"));
    const kestrio::RequestOptions before = options;
    for (const auto &interceptor : api.httpClient()->interceptors())
        QVERIFY(!interceptor->onRequest(options));
    QCOMPARE(options, before);
}

void TestOstrelApi::interceptorsWithTokens()
{
    // The schemes are inert in this client, but they still do what they say
    // when a request declares one.
    kestrio::RequestOptions options;
    options.extra.insert(QStringLiteral("secure"),
                         QVariantList{
                             QVariantMap{{QStringLiteral("type"), QStringLiteral("apiKey")},
                                         {QStringLiteral("name"), QStringLiteral("k")},
                                         {QStringLiteral("keyName"), QStringLiteral("api_key")},
                                         {QStringLiteral("where"), QStringLiteral("query")}},
                             QVariantMap{{QStringLiteral("type"), QStringLiteral("oauth2")},
                                         {QStringLiteral("name"), QStringLiteral("o")}},
                         });
    ApiKeyAuthInterceptor apiKey({{QStringLiteral("k"), QStringLiteral("v")}});
    QVERIFY(!apiKey.onRequest(options));
    QCOMPARE(options.queryParameters.value(QStringLiteral("api_key")), QStringLiteral("v"));

    OAuthInterceptor oauth;
    QVERIFY(!oauth.onRequest(options));
    QVERIFY(!options.headers.contains(QStringLiteral("Authorization")));
    OAuthInterceptor oauthWithToken({{QStringLiteral("o"), QStringLiteral("t")}});
    QVERIFY(!oauthWithToken.onRequest(options));
    QCOMPARE(options.headers.value(QStringLiteral("Authorization")), QStringLiteral("Bearer t"));

    const auto onlyOauth = AuthInterceptor::getAuthInfo(
        options, [](const auto &entry) { return entry.value(QStringLiteral("type")) == u"oauth2"; });
    QCOMPARE(onlyOauth->size(), 1);
    QCOMPARE(
        AuthInterceptor::getAuthInfo(kestrio::RequestOptions(), [](const auto &) { return true; })->size(),
        0);
}

void TestOstrelApi::operationSendsExactBody()
{
    FakeBackend backend;
    QVERIFY(backend.start());
    backend.useDefaultAnswers();
    const OstrelApi api(clientFor(backend));

    const auto request = OEOrderPortletBarcodesMobPostRequest::make([](auto &b) {
        b->DID = QStringLiteral("did-1");
        b->VKORG = QStringLiteral("0001");
    });
    const auto result = await(api.getDefaultApi().oEOrderPortletBarcodesMobPost(request.value()));
    QVERIFY(result.isOk());

    QCOMPARE(backend.requests().size(), 1);
    const FakeBackend::ReceivedRequest sent = backend.lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.path, QStringLiteral("/o/EOrder-portlet/barcodes.mob"));
    QCOMPARE(sent.body, QByteArray(R"({"DID":"did-1","VKORG":"0001"})"));
    QVERIFY(sent.header("Content-Type").startsWith("application/json"));
    QVERIFY(!sent.hasHeader("Authorization"));
}

void TestOstrelApi::operationDecodesAnswer()
{
    FakeBackend backend;
    QVERIFY(backend.start());
    backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                      FakeBackend::Answer::json(R"({"customernumber":"4711","DID":"d","unknown":1})"));
    const OstrelApi api(clientFor(backend));
    const auto result = await(api.getDefaultApi().oEOrderPortletLoginMobPost(
        OEOrderPortletLoginMobPostRequest::make([](auto &) {}).value()));
    QVERIFY(result.isOk());
    QCOMPARE(result.value().response.statusCode, 200);
    QCOMPARE(*result.value().data->customernumber, QStringLiteral("4711"));
    QVERIFY(!result.value().data->roles);
}

void TestOstrelApi::unreadableAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty body") << 200 << QByteArray();
    QTest::newRow("not JSON") << 200 << QByteArray("<html>");
    QTest::newRow("wrong type") << 200 << QByteArray(R"({"customernumber":123})");
    QTest::newRow("not an object") << 200 << QByteArray(R"("text")");
    QTest::newRow("201 empty") << 201 << QByteArray();
}

void TestOstrelApi::unreadableAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeBackend backend;
    QVERIFY(backend.start());
    backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath), FakeBackend::Answer::json(body, status));
    const OstrelApi api(clientFor(backend));
    const auto result = await(api.getDefaultApi().oEOrderPortletLoginMobPost(
        OEOrderPortletLoginMobPostRequest::make([](auto &) {}).value()));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QVERIFY(result.error().response);
    QCOMPARE(result.error().statusCode(), status);
}

void TestOstrelApi::clientErrorsPassThrough()
{
    FakeBackend backend;
    QVERIFY(backend.start());
    backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath), FakeBackend::Answer::withStatus(403));
    const OstrelApi api(clientFor(backend));
    const auto result = await(api.getDefaultApi().oEOrderPortletLoginMobPost(
        OEOrderPortletLoginMobPostRequest::make([](auto &) {}).value()));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::badResponse);
    QCOMPARE(result.error().statusCode(), 403);
}

namespace {

enum class Operation { order, statusChange, documents };

std::shared_ptr<HttpClient> clientFor(const kestrio::test::HangUpServer &server)
{
    return std::make_shared<HttpClient>(
        kestrio::BaseOptions(server.url(), std::chrono::milliseconds(2000), std::chrono::milliseconds(2000)));
}

// The operation's error, or none when it succeeded.
std::optional<kestrio::HttpError> runOnce(const DefaultApi &api, Operation operation)
{
    const auto errorOf = [](const auto &result) -> std::optional<kestrio::HttpError> {
        if (result.isOk())
            return std::nullopt;
        return result.error();
    };
    switch (operation) {
    case Operation::order:
        return errorOf(
            await(api.oEOrderPortletCreateMobPost(OEOrderPortletCreateMobPostRequest::make([](auto &b) {
                                                      b->reference = QStringLiteral("r");
                                                  }).value())));
    case Operation::statusChange:
        return errorOf(await(api.oEOrderPortletChangeBarcodeMobPost(
            OEOrderPortletChangeBarcodeMobPostRequest::make([](auto &b) {
                b->BARCODE = QStringLiteral("111");
            }).value())));
    case Operation::documents:
        return errorOf(
            await(api.oEOrderPortletQelvodocsMobPost(OEOrderPortletQelvodocsMobPostRequest::make([](auto &b) {
                                                         b->DID = QStringLiteral("d");
                                                     }).value())));
    }
    return std::nullopt;
}

} // namespace

void TestOstrelApi::droppedConnectionRepeatsOnlyReadOnlyOperations_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("once");
    QTest::newRow("order") << Operation::order << QStringLiteral("/o/EOrder-portlet/create.mob") << true;
    QTest::newRow("status change") << Operation::statusChange
                                   << QStringLiteral("/o/EOrder-portlet/change_barcode.mob") << true;
    QTest::newRow("documents") << Operation::documents << QStringLiteral("/o/EOrder-portlet/qelvodocs.mob")
                               << false;
}

// The backend reads the request and closes the connection without a word: an
// order or a status change reaches it once per call, and the call fails as a
// lost connection (no answer). A read-only call may be sent again.
void TestOstrelApi::droppedConnectionRepeatsOnlyReadOnlyOperations()
{
    QFETCH(Operation, operation);
    QFETCH(QString, path);
    QFETCH(bool, once);
    kestrio::test::HangUpServer server;
    QVERIFY(server.start());
    const OstrelApi api(clientFor(server));
    const std::optional<kestrio::HttpError> error = runOnce(api.getDefaultApi(), operation);
    QVERIFY(error);
    QCOMPARE(error->kind, HttpErrorKind::other);
    QVERIFY(!error->response);
    QCOMPARE(error->statusCode(), 0);
    if (once)
        QCOMPARE(server.requests().size(), 1);
    else
        QVERIFY(server.requests().size() > 1);
    QCOMPARE(server.requests().first().path, path);
    QCOMPARE(DefaultApi::operationOptions(path).isRepeatable(), !once);
}

KESTRIO_TEST_GUILESS_MAIN(TestOstrelApi)
#include "tst_ostrel_api.moc"
