#include "api/strategies/live/crm_request_sender.h"
#include "api/strategies/live/document_file.h"
#include "api/strategies/live/live_strategy.h"
#include "platform/json/json_reader.h"
#include "platform/settings/app_settings.h"
#include "support/await_task.h"
#include "support/fake_backend.h"
#include "support/fake_crm.h"
#include "support/hang_up_server.h"
#include "support/packed_body.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(FakeBackend::Answer)

namespace {

using kestrio::test::await;

QString path(const char *p)
{
    return QString::fromLatin1(p);
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

EOrder sampleOrder()
{
    EOrder order;
    order.reference = QStringLiteral("ref 1");
    order.soldTo = QStringLiteral("4711");
    order.city = QStringLiteral("Town");
    order.street = QStringLiteral("Main street");
    order.postcode = QStringLiteral("1234");
    order.comment = QStringLiteral("Empties: 2");
    order.deliveryDate = QStringLiteral("2024-03-07");
    order.items = {EOrderItem{QStringLiteral("Helium"), 2, QStringLiteral("102532101")},
                   EOrderItem{QStringLiteral("Argon"), 1, QStringLiteral("102000001")}};
    order.vkorg = QStringLiteral("0001");
    order.shipTo = QStringLiteral("000010001");
    order.housenum = QStringLiteral("7");
    return order;
}

// Each operation of the backend, run once, answering only its error type.
enum class Operation { login, deliveries, status, docs, batch, order, document };

ApiErrorType run(LiveStrategy &live, Operation operation, const QString &localPath)
{
    switch (operation) {
    case Operation::login:
        return await(live.login(QStringLiteral("4711"), QStringLiteral("a@b.example"), QStringLiteral("pw")))
            .errorType;
    case Operation::deliveries:
        return await(
                   live.deliveries(QStringLiteral("did"), std::nullopt, std::nullopt, QStringLiteral("0001")))
            .errorType;
    case Operation::status:
        return await(live.updateBarcodeStatus(QStringLiteral("111"), 1, QStringLiteral("did"), 1,
                                              QStringLiteral("000010001"), QStringLiteral("0001")))
            .errorType;
    case Operation::docs:
        return await(live.qelvoDocs(QStringLiteral("8940"), QStringLiteral("sg"), QStringLiteral("did")))
            .errorType;
    case Operation::batch:
        return await(live.qelvoDocsBatch(QStringLiteral("did"),
                                         {QelvoDocsIdentifier{QStringLiteral("1"), QStringLiteral("0")}}))
            .errorType;
    case Operation::order:
        return await(live.order(QStringLiteral("did"), sampleOrder())).errorType;
    case Operation::document:
        return await(live.downloadPdf(QStringLiteral("did"), QStringLiteral("file-ref"), localPath))
            .errorType;
    }
    return ApiErrorType::none;
}

const char *pathOf(Operation operation)
{
    switch (operation) {
    case Operation::login:
        return FakeBackend::loginPath;
    case Operation::deliveries:
        return FakeBackend::barcodesPath;
    case Operation::status:
        return FakeBackend::changeBarcodePath;
    case Operation::docs:
        return FakeBackend::qelvodocsPath;
    case Operation::batch:
        return FakeBackend::qelvodocsBatchPath;
    case Operation::order:
        return FakeBackend::createPath;
    case Operation::document:
        return FakeBackend::documentPath;
    }
    return "";
}

} // namespace

class TestLiveStrategy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void requestBodies_data();
    void requestBodies();
    void errorMapping_data();
    void errorMapping();
    void connectionFailures_data();
    void connectionFailures();
    void plainHttpBackendIsRefused();
    void oneRuleForEveryLocation_data();
    void oneRuleForEveryLocation();
    void refusedLocationSaysWhy();

    void loginAnswer();
    void loginWithoutIdentifier_data();
    void loginWithoutIdentifier();
    void deliveriesKeepOnlyCompleteItems();
    void wrongTypeRejectsTheWholeAnswer();
    void statusChangeNeedsAllFourFields();
    void documentReferences();
    void orderConfirmation();
    void orderTakenOnceAnswered2xx_data();
    void orderTakenOnceAnswered2xx();
    void orderDroppedBeforeAnAnswerIsNotPlaced();

    void documentThroughBackend_data();
    void documentThroughBackend();
    void documentFailures_data();
    void documentFailures();
    void directDownload();
    void directDownloadFailures_data();
    void directDownloadFailures();
    void directDownloadSavesOnlyAWholePdf_data();
    void directDownloadSavesOnlyAWholePdf();
    void directDownloadUnpacksAPackedPdf_data();
    void directDownloadUnpacksAPackedPdf();
    void answerThatUnpacksToTooMuchIsAServerFault_data();
    void answerThatUnpacksToTooMuchIsAServerFault();

    void documentFileNames_data();
    void documentFileNames();
    void documentFolderCheck_data();
    void documentFolderCheck();
    void documentWriteStopsWhenAsked_data();
    void documentWriteStopsWhenAsked();

    void requestReachesTheCrm();
    void requestOutcomes_data();
    void requestOutcomes();
    void requestWithoutToken();

private:
    LiveStrategy::Options options(std::chrono::milliseconds receive = 5s) const;

    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLiveStrategy::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLiveStrategy::init()
{
    m_backend = std::make_unique<FakeBackend>();
    QVERIFY(m_backend->start());
    m_backend->useDefaultAnswers();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLiveStrategy::cleanup()
{
    m_backend.reset();
    m_dir.reset();
}

LiveStrategy::Options TestLiveStrategy::options(std::chrono::milliseconds receive) const
{
    LiveStrategy::Options o;
    o.backendBaseUrl = m_backend->baseUrl();
    o.allowLoopbackHttp = true;
    o.connectTimeout = 5s;
    o.receiveTimeout = receive;
    return o;
}

void TestLiveStrategy::requestBodies_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("login") << Operation::login
                           << QByteArray(
                                  R"({"customernumber":"4711","password":"pw","useremail":"a@b.example"})");
    QTest::newRow("deliveries") << Operation::deliveries << QByteArray(R"({"DID":"did","VKORG":"0001"})");
    QTest::newRow("status change")
        << Operation::status
        << QByteArray(
               R"({"barcodeStatus":1,"inUseStatus":1,"BARCODE":"111","DID":"did","vkorg":"0001","shipTo":"000010001"})");
    QTest::newRow("documents") << Operation::docs
                               << QByteArray(R"({"DID":"did","MATNUM":"8940","SG_UNIQUE":"sg"})");
    QTest::newRow("batch") << Operation::batch
                           << QByteArray(R"({"DID":"did","materials":[{"MATNUM":"1","SG_UNIQUE":"0"}]})");
    QTest::newRow("order")
        << Operation::order
        << QByteArray(R"({"reference":"ref 1","soldTo":"4711","city":"Town","street":"Main street",)"
                      R"("postcode":"1234","comment":"Empties: 2","deliveryDate":"2024-03-07",)"
                      R"("items":[{"materialname":"Helium","quantity":2,"materialnumber":"102532101"},)"
                      R"({"materialname":"Argon","quantity":1,"materialnumber":"102000001"}],)"
                      R"("DID":"did","vkorg":"0001","shipTo":"000010001","housenum":"7"})");
    QTest::newRow("document") << Operation::document << QByteArray(R"({"DID":"did","FILE":"file-ref"})");
}

void TestLiveStrategy::requestBodies()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, body);
    LiveStrategy live(options());
    QCOMPARE(run(live, operation, m_dir->filePath(QStringLiteral("doc.pdf"))), ApiErrorType::none);
    QCOMPARE(m_backend->requests().size(), 1);
    const FakeBackend::ReceivedRequest sent = m_backend->lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.path, path(pathOf(operation)));
    QCOMPARE(sent.body, body);
    QVERIFY(sent.header("Content-Type").startsWith("application/json"));
    QVERIFY(!sent.hasHeader("Authorization"));
    QVERIFY(!sent.hasHeader("Cookie"));
}

void TestLiveStrategy::errorMapping_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<ApiErrorType>("expected");

    struct Row {
        const char *name;
        int status;
        QByteArray body;
        ApiErrorType login;
        ApiErrorType other;
    };
    const Row rows[] = {
        {"200 unreadable", 200, "{not json", ApiErrorType::server, ApiErrorType::server},
        {"200 empty", 200, "", ApiErrorType::server, ApiErrorType::server},
        {"200 wrong type", 200,
         R"({"customernumber":1,"container":{},"message":2,"documents":3,"COA":4,"currentStatus":5})",
         ApiErrorType::server, ApiErrorType::server},
        {"201 empty", 201, "", ApiErrorType::network, ApiErrorType::network},
        {"302", 302, "", ApiErrorType::network, ApiErrorType::server},
        {"401", 401, "", ApiErrorType::userInput, ApiErrorType::forbidden},
        {"403", 403, "", ApiErrorType::userInput, ApiErrorType::forbidden},
        {"404", 404, "", ApiErrorType::notFound, ApiErrorType::notFound},
        {"402", 402, "", ApiErrorType::server, ApiErrorType::server},
        {"400", 400, "", ApiErrorType::server, ApiErrorType::server},
        {"500", 500, R"({"error":"x"})", ApiErrorType::server, ApiErrorType::server},
    };
    const std::pair<Operation, const char *> operations[] = {
        {Operation::login, "login"}, {Operation::deliveries, "deliveries"}, {Operation::status, "status"},
        {Operation::docs, "docs"},   {Operation::batch, "batch"},           {Operation::order, "order"},
    };
    for (const auto &[operation, name] : operations) {
        for (const Row &row : rows) {
            // An order answered 2xx is placed (orderTakenOnceAnswered2xx).
            if (operation == Operation::order && row.status < 300)
                continue;
            QTest::addRow("%s %s", name, row.name) << operation << row.status << row.body
                                                   << (operation == Operation::login ? row.login : row.other);
        }
    }
    // The document download reads its answer itself: an unreadable 200 is unknown.
    QTest::newRow("document 200 unreadable")
        << Operation::document << 200 << QByteArray("{not json") << ApiErrorType::unknown;
    QTest::newRow("document 302") << Operation::document << 302 << QByteArray() << ApiErrorType::server;
    QTest::newRow("document 401") << Operation::document << 401 << QByteArray() << ApiErrorType::forbidden;
    QTest::newRow("document 404") << Operation::document << 404 << QByteArray() << ApiErrorType::notFound;
    QTest::newRow("document 500") << Operation::document << 500 << QByteArray() << ApiErrorType::server;
}

void TestLiveStrategy::errorMapping()
{
    QFETCH(Operation, operation);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(ApiErrorType, expected);
    FakeBackend::Answer answer = FakeBackend::Answer::json(body, status);
    if (status == 302)
        answer.headers.append({"Location", m_backend->url(QStringLiteral("/elsewhere")).toEncoded()});
    m_backend->setAnswer(path(pathOf(operation)), answer);
    m_backend->setAnswer(QStringLiteral("/elsewhere"), FakeBackend::Answer::json(R"({})"));

    LiveStrategy live(options());
    QCOMPARE(run(live, operation, m_dir->filePath(QStringLiteral("doc.pdf"))), expected);
    // Redirects are not followed.
    QCOMPARE(m_backend->requests().size(), 1);
}

void TestLiveStrategy::connectionFailures_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("silent");
    const std::pair<Operation, const char *> operations[] = {
        {Operation::login, "login"}, {Operation::deliveries, "deliveries"}, {Operation::status, "status"},
        {Operation::docs, "docs"},   {Operation::batch, "batch"},           {Operation::order, "order"},
    };
    for (const auto &[operation, name] : operations) {
        QTest::addRow("%s refused", name) << operation << false;
        QTest::addRow("%s silent", name) << operation << true;
    }
    // The document download reads its answer itself; a refused connection is
    // still the table's network failure.
    QTest::newRow("document refused") << Operation::document << false;
}

void TestLiveStrategy::connectionFailures()
{
    QFETCH(Operation, operation);
    QFETCH(bool, silent);
    LiveStrategy::Options o = options(300ms);
    if (silent)
        m_backend->setAnswer(path(pathOf(operation)), FakeBackend::Answer::silence());
    else
        o.backendBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(FakeBackend::closedPort()));
    LiveStrategy live(o);
    QCOMPARE(run(live, operation, m_dir->filePath(QStringLiteral("doc.pdf"))), ApiErrorType::network);
}

void TestLiveStrategy::plainHttpBackendIsRefused()
{
    LiveStrategy::Options o = options();
    o.allowLoopbackHttp = false;
    LiveStrategy live(o);
    for (Operation operation : {Operation::login, Operation::deliveries, Operation::status, Operation::docs,
                                Operation::batch, Operation::order, Operation::document})
        QCOMPARE(run(live, operation, m_dir->filePath(QStringLiteral("doc.pdf"))), ApiErrorType::unknown);
    QCOMPARE(m_backend->requests().size(), 0);
}

// The backend, the CRM and the links document follow one rule.
void TestLiveStrategy::oneRuleForEveryLocation_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loopbackFlag");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://backend.example" << false << true;
    QTest::newRow("http elsewhere with flag") << "http://backend.example" << true << false;
    QTest::newRow("http loopback address without flag") << "http://127.0.0.1:1" << false << false;
    QTest::newRow("http loopback address with flag") << "http://127.0.0.1:1" << true << true;
    QTest::newRow("http localhost with flag") << "http://localhost:9000" << true << true;
    QTest::newRow("http LOCALHOST with flag") << "http://LOCALHOST:9000" << true << true;
    QTest::newRow("http localhost without flag") << "http://localhost:9000" << false << false;
    QTest::newRow("http IPv6 loopback with flag") << "http://[::1]:9000" << true << true;
    QTest::newRow("http lookalike host with flag") << "http://localhost.evil.example" << true << false;
    QTest::newRow("user part") << "https://user:secret@backend.example" << false << false;
    QTest::newRow("file") << "file:///tmp" << true << false;
    QTest::newRow("empty") << "" << true << false;
}

void TestLiveStrategy::oneRuleForEveryLocation()
{
    QFETCH(QString, url);
    QFETCH(bool, loopbackFlag);
    QFETCH(bool, allowed);
    const QUrl location(url);
    QCOMPARE(LiveStrategy::isAllowedBaseUrl(location, loopbackFlag), allowed);
    QCOMPARE(CrmRequestSender::isAcceptableBaseUrl(location, loopbackFlag), allowed);
    AppSettings settings;
    settings.allowPlainHttpOnLoopback = loopbackFlag;
    QCOMPARE(settings.isAllowedServiceUrl(location), allowed);
}

// A location refused at start says why, once, in the debug output.
void TestLiveStrategy::refusedLocationSaysWhy()
{
    LiveStrategy::Options o = options();
    o.backendBaseUrl = QUrl(QStringLiteral("http://backend.example"));
    o.allowLoopbackHttp = true;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Backend location refused: plain http to a host "
                                                           "that is not loopback")));
    LiveStrategy live(o);
    QCOMPARE(run(live, Operation::login, QString()), ApiErrorType::unknown);
}

void TestLiveStrategy::loginAnswer()
{
    m_backend->setAnswer(
        path(FakeBackend::loginPath),
        FakeBackend::Answer::json(
            R"({"customernumber":"4711","DID":"did-9","organisations":[)"
            R"({"organisation":"0001","shipToParties":[{"city":"Town","street":"Main",)"
            R"("postcode":"1234","name2":null,"name1":"Plant","housenum":"7","shipTo":"000010001"}]},)"
            R"({"organisation":"0002"}]})"));
    LiveStrategy live(options());
    const LoginResult result =
        await(live.login(QStringLiteral("typed"), QStringLiteral("me@x.example"), QStringLiteral("pw")));
    QVERIFY(result.success);
    QCOMPARE(result.errorType, ApiErrorType::none);
    const LoginData &data = *result.data;
    QCOMPARE(data.userEmail, QStringLiteral("me@x.example"));
    QCOMPARE(data.customerNumber, QStringLiteral("4711"));
    QCOMPARE(data.DID, QStringLiteral("did-9"));
    QCOMPARE(data.customerName, std::nullopt);
    QVERIFY(data.roles.isEmpty());
    QCOMPARE(data.organisation->name, std::optional<QString>(QStringLiteral("0001")));
    const api::ShipToParty expected{
        QStringLiteral("Plant"), std::nullopt,           QStringLiteral("Main"),     QStringLiteral("7"),
        QStringLiteral("1234"),  QStringLiteral("Town"), QStringLiteral("000010001")};
    QCOMPARE(data.organisation->shipToParties, QList<api::ShipToParty>{expected});
}

void TestLiveStrategy::loginWithoutIdentifier_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("no DID") << QByteArray(R"({"customernumber":"4711"})");
    QTest::newRow("empty DID") << QByteArray(R"({"customernumber":"4711","DID":""})");
    QTest::newRow("null DID") << QByteArray(R"({"customernumber":"4711","DID":null})");
    QTest::newRow("no customer number") << QByteArray(R"({"DID":"d"})");
}

void TestLiveStrategy::loginWithoutIdentifier()
{
    QFETCH(QByteArray, answer);
    m_backend->setAnswer(path(FakeBackend::loginPath), FakeBackend::Answer::json(answer));
    LiveStrategy live(options());
    const LoginResult result =
        await(live.login(QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("p")));
    QVERIFY(!result.success);
    QVERIFY(!result.data);
    QCOMPARE(result.errorType, ApiErrorType::unknown);
}

void TestLiveStrategy::deliveriesKeepOnlyCompleteItems()
{
    m_backend->setAnswer(
        path(FakeBackend::barcodesPath),
        FakeBackend::Answer::json(
            R"({"container":[)"
            R"({"SHIPTO":"1","ORDERNUMBER":"o","MAT":"m","DELNUMBER":"d","DELDATE":"20230101","CYLNUM":"","DIRECTION":false,"REMARK":"r"},)"
            R"({"SHIPTO":"1","ORDERNUMBER":"o","MAT":"m","DELNUMBER":"d","DELDATE":"20230101"},)"
            R"({"SHIPTO":"2","ORDERNUMBER":"o2","MAT":"m2","DELNUMBER":"d2","DELDATE":"x","CYLNUM":"c2","unknown":[1]})"
            R"(]})"));
    LiveStrategy live(options());
    const DeliveryResult result =
        await(live.deliveries(QStringLiteral("did"), std::nullopt, std::nullopt, QStringLiteral("v")));
    QVERIFY(result.success);
    QCOMPARE(result.data->elements.size(), 2);
    const DeliveryElement &first = result.data->elements.at(0);
    QCOMPARE(first.cylinderNumber, QString(u""_s));
    QCOMPARE(first.direction, std::optional<bool>(false));
    QCOMPARE(first.remark, std::optional<QString>(QStringLiteral("r")));
    QCOMPARE(first.barCode, std::nullopt);
    QCOMPARE(result.data->elements.at(1).shipTo, QStringLiteral("2"));

    m_backend->setAnswer(path(FakeBackend::barcodesPath), FakeBackend::Answer::json("{}"));
    const DeliveryResult empty =
        await(live.deliveries(QStringLiteral("did"), std::nullopt, std::nullopt, QStringLiteral("v")));
    QVERIFY(empty.success);
    QVERIFY(empty.data->elements.isEmpty());
}

void TestLiveStrategy::wrongTypeRejectsTheWholeAnswer()
{
    m_backend->setAnswer(
        path(FakeBackend::barcodesPath),
        FakeBackend::Answer::json(R"({"container":[{"SHIPTO":"1","ORDERNUMBER":"o","MAT":"m",)"
                                  R"("DELNUMBER":"d","DELDATE":"x","CYLNUM":"c"},{"DIRECTION":"true"}]})"));
    LiveStrategy live(options());
    const DeliveryResult result =
        await(live.deliveries(QStringLiteral("did"), std::nullopt, std::nullopt, QStringLiteral("v")));
    QVERIFY(!result.success);
    QVERIFY(!result.data);
    QCOMPARE(result.errorType, ApiErrorType::server);
}

void TestLiveStrategy::statusChangeNeedsAllFourFields()
{
    LiveStrategy live(options());
    const BarcodeStatusResult ok = await(live.updateBarcodeStatus(
        QStringLiteral("1"), 1, QStringLiteral("d"), 1, QStringLiteral("s"), QStringLiteral("v")));
    QVERIFY(ok.success);
    QCOMPARE(*ok.data, (BarcodeStatusData{QStringLiteral("1"), QStringLiteral("1")}));
    QCOMPARE(ok.errorMessage, std::nullopt);

    m_backend->setAnswer(path(FakeBackend::changeBarcodePath),
                         FakeBackend::Answer::json(
                             R"({"currentStatus":"1","currentInUseStatus":"1","previousInUseStatus":"0"})"));
    const BarcodeStatusResult missing = await(live.updateBarcodeStatus(
        QStringLiteral("1"), 1, QStringLiteral("d"), 1, QStringLiteral("s"), QStringLiteral("v")));
    QVERIFY(!missing.success);
    QCOMPARE(missing.errorType, ApiErrorType::server);
}

void TestLiveStrategy::documentReferences()
{
    LiveStrategy live(options());
    const QelvoDocsResult docs =
        await(live.qelvoDocs(QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("d")));
    QVERIFY(docs.success);
    QCOMPARE(docs.data->coaName, std::optional<QString>(QStringLiteral("Certificate")));
    QCOMPARE(docs.data->coa, std::optional<QString>(QStringLiteral("coa-file")));
    QCOMPARE(docs.data->sdsName, std::optional<QString>(QStringLiteral("Safety")));
    QCOMPARE(docs.data->sds, std::nullopt); // "" means no document

    m_backend->setAnswer(
        path(FakeBackend::qelvodocsBatchPath),
        FakeBackend::Answer::json(R"({"documents":[{"SG_UNIQUE":"0","TDS":"t"},{"MATNUM":"2","COA":""}]})"));
    const QelvoDocsBatchResult batch = await(live.qelvoDocsBatch(QStringLiteral("d"), {}));
    QVERIFY(batch.success);
    QCOMPARE(batch.data->size(), 2);
    QCOMPARE(batch.data->at(0).identifier, (QelvoDocsIdentifier{QString(), QStringLiteral("0")}));
    QCOMPARE(batch.data->at(0).data.tds, std::optional<QString>(QStringLiteral("t")));
    QCOMPARE(batch.data->at(1).identifier, (QelvoDocsIdentifier{QStringLiteral("2"), QString()}));
    QCOMPARE(batch.data->at(1).data.coa, std::nullopt);
}

void TestLiveStrategy::orderConfirmation()
{
    LiveStrategy live(options());
    const EOrderResult result = await(live.order(QStringLiteral("d"), sampleOrder()));
    QVERIFY(result.success);
    QCOMPARE(result.data->message, std::optional<QString>(QStringLiteral("Order received")));

    m_backend->setAnswer(path(FakeBackend::createPath), FakeBackend::Answer::json("{}"));
    const EOrderResult noMessage = await(live.order(QStringLiteral("d"), sampleOrder()));
    QVERIFY(noMessage.success);
    QCOMPARE(noMessage.data->message, std::nullopt);
}

void TestLiveStrategy::orderTakenOnceAnswered2xx_data()
{
    using Answer = FakeBackend::Answer;
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<std::optional<QString>>("message");

    const QByteArray head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n";
    const std::optional<QString> none;
    QTest::newRow("200, the message") << Answer::json(R"({"message":"Order received"})") << true
                                      << std::optional<QString>(u"Order received"_s);
    QTest::newRow("200, headers, then a close") << Answer::brokenOff(head) << true << none;
    QTest::newRow("200, half the body, then a close")
        << Answer::brokenOff(head + R"({"message":"Order)") << true << none;
    QTest::newRow("200, then nothing until the receive time-out")
        << Answer::stalling(head + R"({"mess)") << true << none;
    QTest::newRow("200 empty") << Answer::json({}) << true << none;
    QTest::newRow("201 empty") << Answer::json({}, 201) << true << none;
    QTest::newRow("204") << Answer::withStatus(204) << true << none;
    QTest::newRow("200, a message that is no text") << Answer::json(R"({"message":42})") << true << none;
    QTest::newRow("200, a list") << Answer::json("[]") << true << none;
    QTest::newRow("200, broken JSON") << Answer::json(R"({"message":"Order rec)") << true << none;
    Answer packedTooLarge = Answer::json(kestrio::test::packedBody(
        kestrio::test::packedBomb(kestrio::test::Packing::gzip, qint64(64) * 1024 * 1024, ' ',
                                  R"({"message":"Order received")", "}"),
        kestrio::test::Packing::gzip));
    packedTooLarge.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip, gzip")});
    QTest::newRow("200, unpacks to too much") << packedTooLarge << true << none;
    // Only a 2xx answer says the order was taken.
    QTest::newRow("503, the body breaks off")
        << Answer::brokenOff("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 100\r\n\r\n{") << false
        << none;
    QTest::newRow("no status before the receive time-out") << Answer::silence() << false << none;
}

// Once the backend has answered 2xx it has the order: reporting a failure
// would offer RETRY and place it a second time.
void TestLiveStrategy::orderTakenOnceAnswered2xx()
{
    QFETCH(FakeBackend::Answer, answer);
    QFETCH(bool, placed);
    QFETCH(std::optional<QString>, message);
    m_backend->setAnswer(path(FakeBackend::createPath), answer);
    LiveStrategy live(options(500ms));
    const EOrderResult result = await(live.order(QStringLiteral("d"), sampleOrder()));
    QCOMPARE(result.success, placed);
    if (placed)
        QCOMPARE(result.data->message, message);
    else
        QVERIFY(result.errorType != ApiErrorType::none);
    QCOMPARE(m_backend->requestsTo(path(FakeBackend::createPath)).size(), 1);
}

// A connection closed before any answer is no order taken, and the
// transport does not send it again.
void TestLiveStrategy::orderDroppedBeforeAnAnswerIsNotPlaced()
{
    kestrio::test::HangUpServer server;
    QVERIFY(server.start());
    LiveStrategy::Options o = options();
    o.backendBaseUrl = server.url();
    LiveStrategy live(o);
    const EOrderResult result = await(live.order(QStringLiteral("d"), sampleOrder()));
    QVERIFY(!result.success);
    QCOMPARE(result.errorType, ApiErrorType::network);
    QCOMPARE(server.requests().size(), 1);
}

void TestLiveStrategy::documentThroughBackend_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray test = "%PDF-1.4 test\n%%EOF\n";
    const QByteArray binary =
        "%PDF-1.4 \xff\xfe\xfd\xfb\xef\xbe\n%%EOF\n"; // JVBERi0xLjQg//79++++CiUlRU9GCg==
    QTest::newRow("further entries and keys")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="},{"data":"eA=="}],"other":1})")
        << test;
    QTest::newRow("escaped solidus, as some writers send it")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQg\/\/79++++CiUlRU9GCg=="}]})") << binary;
    QTest::newRow("other escapes of base64 characters")
        << QByteArray(R"({"material":[{"data":"\u004aVBERi0xLjQg\u002f/79++++CiUlRU9GCg\u003d="}]})")
        << binary;
    QTest::newRow("whitespace between the tokens")
        << QByteArray(" {\n \"material\" : [ { \"data\" : \"JVBERi0xLjQgdGVzdAolJUVPRgo=\" } ]\r\n}\t")
        << test;
    QTest::newRow("repeated keys: the last one counts") << QByteArray(
        R"({"material":[{"data":"eA=="}],"material":[{"data":1,"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="}]})")
                                                        << test;
    // Decoded and written a piece at a time.
    QByteArray large = "%PDF-1.7\n";
    for (int i = 0; large.size() < 7 * 1024 * 1024; ++i)
        large += QByteArray::number(i * 7919) + " 0 obj << /Length 0 >> stream\nendstream endobj\n";
    large += "trailer\n%%EOF\n";
    QTest::newRow("several pieces long") << R"({"material":[{"data":")" + large.toBase64() + "\"}]}" << large;
}

void TestLiveStrategy::documentThroughBackend()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, saved);
    m_backend->setAnswer(path(FakeBackend::documentPath), FakeBackend::Answer::json(answer));
    LiveStrategy live(options());
    const QString target = m_dir->filePath(QStringLiteral("sub/doc.pdf"));
    const PdfDownloadResult result =
        await(live.downloadPdf(QStringLiteral("did"), QStringLiteral("docs/coa"), target));
    QVERIFY(result.success);
    QCOMPARE(*result.data, target);
    QVERIFY(readFile(target) == saved);
}

void TestLiveStrategy::documentFailures_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("material empty") << QByteArray(R"({"material":[]})");
    QTest::newRow("no material") << QByteArray(R"({"other":[]})");
    QTest::newRow("material not a list") << QByteArray(R"({"material":{"data":"eA=="}})");
    QTest::newRow("first not an object") << QByteArray(R"({"material":["eA=="]})");
    QTest::newRow("no data") << QByteArray(R"({"material":[{"x":"eA=="}]})");
    QTest::newRow("data not text") << QByteArray(R"({"material":[{"data":12}]})");
    QTest::newRow("invalid base64") << QByteArray(R"({"material":[{"data":"@@@"}]})");
    QTest::newRow("non-ASCII base64") << QByteArray(R"({"material":[{"data":"eA\u20ac="}]})");
    QTest::newRow("empty content") << QByteArray(R"({"material":[{"data":""}]})");
    QTest::newRow("a page, not a PDF") << QByteArray(R"({"material":[{"data":"PGh0bWw+"}]})");
    QTest::newRow("a PDF without its end") << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgeA=="}]})");
    QTest::newRow("not an object") << QByteArray(R"([1])");
    QTest::newRow("no body") << QByteArray();
    // A whole document, but an answer the strict reading refuses, or base64 with padding inside.
    QTest::newRow("text after the object")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="}]} x)");
    QTest::newRow("broken after the data")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="}],"x":[})");
    QTest::newRow("a later data not text")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo=","data":null}]})");
    QTest::newRow("escaped control character")
        << QByteArray(R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo=\n"}]})");
    QTest::newRow("padding inside") << QByteArray(
        R"({"material":[{"data":"JQ==VBERi0xLjQgdGVzdAolJUVPRgo="}]})");
}

void TestLiveStrategy::documentFailures()
{
    QFETCH(QByteArray, answer);
    m_backend->setAnswer(path(FakeBackend::documentPath), FakeBackend::Answer::json(answer));
    const QString target = m_dir->filePath(QStringLiteral("doc.pdf"));
    QVERIFY(writeFile(target, "earlier"));
    LiveStrategy live(options());
    const PdfDownloadResult result =
        await(live.downloadPdf(QStringLiteral("did"), QStringLiteral("ref"), target));
    QVERIFY(!result.success);
    QCOMPARE(result.errorType, ApiErrorType::unknown);
    QCOMPARE(readFile(target), QByteArray("earlier"));
}

void TestLiveStrategy::directDownload()
{
    m_backend->setAnswer(QStringLiteral("/files/sheet.pdf"),
                         FakeBackend::Answer::json("%PDF-1.7 direct\n%%EOF", 200));
    LiveStrategy live(options());
    const QString target = m_dir->filePath(QStringLiteral("sheet.pdf"));
    const QString reference = m_backend->url(QStringLiteral("/files/sheet.pdf")).toString();
    const PdfDownloadResult result = await(live.downloadPdf(QStringLiteral("secret-did"), reference, target));
    QVERIFY(result.success);
    QCOMPARE(readFile(target), QByteArray("%PDF-1.7 direct\n%%EOF"));
    QCOMPARE(m_backend->requests().size(), 1);
    const FakeBackend::ReceivedRequest sent = m_backend->lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QVERIFY(!sent.body.contains("secret-did"));
    QVERIFY(m_backend->requestsTo(path(FakeBackend::documentPath)).isEmpty());
}

void TestLiveStrategy::directDownloadFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::newRow("404") << QStringLiteral("/files/x.pdf") << 404 << QByteArray("missing") << 1;
    QTest::newRow("empty 200") << QStringLiteral("/files/x.pdf") << 200 << QByteArray() << 1;
    QTest::newRow("redirect") << QStringLiteral("/files/x.pdf") << 302 << QByteArray() << 1;
    QTest::newRow("text around the address")
        << QStringLiteral("see /files/x.pdf") << 200 << QByteArray("x") << 0;
}

void TestLiveStrategy::directDownloadFailures()
{
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    m_backend->setAnswer(QStringLiteral("/files/x.pdf"), FakeBackend::Answer::json(body, status));
    // The reference carries the backend's address where the row has a path.
    QString reference = file;
    reference.replace(QStringLiteral("/files/"), m_backend->url(QStringLiteral("/files/")).toString());
    const QString target = m_dir->filePath(QStringLiteral("x.pdf"));
    QVERIFY(writeFile(target, "earlier"));
    LiveStrategy live(options());
    const PdfDownloadResult result = await(live.downloadPdf(QStringLiteral("did"), reference, target));
    QVERIFY(!result.success);
    QCOMPARE(result.errorType, ApiErrorType::unknown);
    QCOMPARE(readFile(target), QByteArray("earlier"));
    QCOMPARE(m_backend->requests().size(), requests);
}

// A body that broke off, or a page of the server's answered with 200, is no document: the
// download fails and leaves no file behind.
void TestLiveStrategy::directDownloadSavesOnlyAWholePdf_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("saved");
    const QByteArray start = "%PDF-1.7\n1 0 obj << /Type /Catalog >> endobj\n";
    QTest::newRow("whole") << QByteArray("application/pdf") << start + "trailer\n%%EOF\n" << true;
    QTest::newRow("end within the last 1024 bytes")
        << QByteArray("application/pdf") << start + "%%EOF" + QByteArray(1019, '\n') << true;
    QTest::newRow("without its end") << QByteArray("application/pdf") << start + "2 0 obj << /Len" << false;
    QTest::newRow("end further back than 1024 bytes")
        << QByteArray("application/pdf") << start + "%%EOF" + QByteArray(1020, '\n') << false;
    QTest::newRow("an HTML page") << QByteArray("text/html")
                                  << QByteArray("<!DOCTYPE html><html><body>Sign in</body></html>") << false;
    QTest::newRow("not at the start") << QByteArray("application/pdf") << " " + start + "%%EOF" << false;
}

void TestLiveStrategy::directDownloadSavesOnlyAWholePdf()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, saved);
    FakeBackend::Answer answer = FakeBackend::Answer::json(body, 200);
    answer.contentType = contentType;
    m_backend->setAnswer(QStringLiteral("/files/sheet.pdf"), answer);
    const QString folder = m_dir->filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    LiveStrategy live(options());
    const QString reference = m_backend->url(QStringLiteral("/files/sheet.pdf")).toString();
    const PdfDownloadResult result = await(live.downloadPdf(QStringLiteral("did"), reference, target));
    QCOMPARE(result.success, saved);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (saved) {
        QCOMPARE(left, QStringList{QStringLiteral("sheet.pdf")});
        QCOMPARE(readFile(target), body);
    } else {
        QCOMPARE(result.errorType, ApiErrorType::unknown);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }
}

// A server may pack the document although it was asked for as it is: the file holds the
// PDF, never the packed bytes.
void TestLiveStrategy::directDownloadUnpacksAPackedPdf_data()
{
    QTest::addColumn<QByteArray>("coding");
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<QByteArray>("saved");
    QByteArray pdf = "%PDF-1.7\n";
    for (int i = 0; pdf.size() < 80000; ++i)
        pdf += QByteArray::number(i) + " 0 obj << /Length 0 >> stream\nendstream endobj\n";
    pdf += "trailer\n%%EOF\n";
    const QByteArray gzip = kestrio::test::packedBody(pdf, kestrio::test::Packing::gzip);
    QTest::newRow("gzip") << QByteArray("gzip") << gzip << pdf;
    QTest::newRow("deflate") << QByteArray("deflate")
                             << kestrio::test::packedBody(pdf, kestrio::test::Packing::zlib) << pdf;
    QTest::newRow("gzip without its trailer") << QByteArray("gzip") << gzip.chopped(8) << QByteArray();
    QTest::newRow("brotli") << QByteArray("br") << gzip << QByteArray();
    // A whole PDF, but one that unpacks to a thousand times its size.
    const QByteArray bomb = kestrio::test::packedBomb(kestrio::test::Packing::gzip, qint64(64) * 1024 * 1024,
                                                      ' ', "%PDF-1.7\n", "\ntrailer\n%%EOF\n");
    QTest::newRow("gzip, unpacking to too much") << QByteArray("gzip") << bomb << QByteArray();
    QTest::newRow("gzip twice, unpacking to too much")
        << QByteArray("gzip, gzip") << kestrio::test::packedBody(bomb, kestrio::test::Packing::gzip)
        << QByteArray();
    QTest::newRow("gzip six times") << QByteArray("gzip, gzip, gzip, gzip, gzip, gzip")
                                    << kestrio::test::packedInLayers(pdf, 6) << QByteArray();
}

void TestLiveStrategy::directDownloadUnpacksAPackedPdf()
{
    QFETCH(QByteArray, coding);
    QFETCH(QByteArray, packed);
    QFETCH(QByteArray, saved);
    FakeBackend::Answer answer = FakeBackend::Answer::json(packed, 200);
    answer.contentType = "application/pdf";
    answer.headers.append({QByteArray("Content-Encoding"), coding});
    m_backend->setAnswer(QStringLiteral("/files/sheet.pdf"), answer);
    const QString folder = m_dir->filePath(QStringLiteral("packed"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    LiveStrategy live(options());
    const QString reference = m_backend->url(QStringLiteral("/files/sheet.pdf")).toString();
    const PdfDownloadResult result = await(live.downloadPdf(QStringLiteral("did"), reference, target));
    QCOMPARE(result.success, !saved.isEmpty());
    if (saved.isEmpty())
        QVERIFY(QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::System));
    else
        QCOMPARE(readFile(target), saved);
}

void TestLiveStrategy::answerThatUnpacksToTooMuchIsAServerFault_data()
{
    using kestrio::test::Packing;
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("coding");
    QTest::addColumn<QByteArray>("packed");
    // Answers that would read well, were it not for the 64 MiB of spaces
    // within them.
    const auto bomb = [](Packing packing, const QByteArray &head, const QByteArray &tail) {
        return kestrio::test::packedBomb(packing, qint64(64) * 1024 * 1024, ' ', head, tail);
    };
    QTest::newRow("deliveries, gzip")
        << Operation::deliveries << QByteArray("gzip") << bomb(Packing::gzip, R"({"container":[)", "]}");
    QTest::newRow("document, deflate")
        << Operation::document << QByteArray("deflate")
        << bomb(Packing::zlib, R"({"material":[{"data":"JVBERi0xLjQgdGVzdAolJUVPRgo="}])", "}");
    // Each coding gives a little under 10 MiB, all five together much more.
    QTest::newRow("deliveries, gzip five times")
        << Operation::deliveries << QByteArray("gzip, gzip, gzip, gzip, gzip")
        << kestrio::test::packedInLayers(R"({"container":[)" + QByteArray(9 * 1024 * 1024, ' ') + "]}", 5);
}

// The answer is refused before anything reads it, as one that cannot be
// unpacked.
void TestLiveStrategy::answerThatUnpacksToTooMuchIsAServerFault()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, coding);
    QFETCH(QByteArray, packed);
    FakeBackend::Answer answer = FakeBackend::Answer::json(packed);
    answer.headers.append({QByteArray("Content-Encoding"), coding});
    m_backend->setAnswer(path(pathOf(operation)), answer);
    const QString target = m_dir->filePath(QStringLiteral("doc.pdf"));
    LiveStrategy live(options());
    QCOMPARE(run(live, operation, target), ApiErrorType::server);
    QVERIFY(!QFile::exists(target));
}

void TestLiveStrategy::documentFileNames_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<std::optional<QString>>("name");
    const auto named = [](const char *text) { return std::optional<QString>(QString::fromUtf8(text)); };
    const QChar lone(char16_t(0xDC00));
    QTest::newRow("plain") << "https://d.example/a/sheet" << named("sheet.pdf");
    QTest::newRow("with pdf") << "https://d.example/a/sheet.pdf?x=1#y" << named("sheet.pdf");
    QTest::newRow("capital PDF") << "https://d.example/a/sheet.PDF" << named("sheet.PDF.pdf");
    QTest::newRow("trailing slash") << "https://d.example/a/" << named(".pdf");
    QTest::newRow("backend reference") << "COA_123" << named("COA_123.pdf");
    QTest::newRow("backend path") << "docs/x y" << named("x_y.pdf");
    QTest::newRow("dot dot") << "https://d.example/a/..%2F..%2Fevil" << named("evil.pdf");
    QTest::newRow("only dots") << "https://d.example/a/.." << named("_.pdf");
    QTest::newRow("windows path") << "C:\\temp\\..\\evil" << named("_temp___evil.pdf");
    QTest::newRow("file scheme") << "file:///etc/passwd" << named("passwd.pdf");
    QTest::newRow("device name") << "https://d.example/con.pdf" << named("_con.pdf");
    QTest::newRow("device name alone") << "NUL" << named("_NUL.pdf");
    QTest::newRow("long") << QString(300, u'a')
                          << std::optional(QString(QString(196, u'a') + QStringLiteral(".pdf")));
    QTest::newRow("one character per code point") << QString::fromUtf8("a\xF0\x9F\x98\x80\xC3\xA9"
                                                                       "b")
                                                  << named("a__b.pdf");
    QTest::newRow("lone surrogate after a climb")
        << QString(QStringLiteral("?/../../evil") + lone) << std::optional<QString>();
    QTest::newRow("lone surrogate in a path")
        << QString(QStringLiteral("https://d.example/a/..") + lone) << std::optional<QString>();
}

void TestLiveStrategy::documentFileNames()
{
    QFETCH(QString, reference);
    QFETCH(std::optional<QString>, name);
    QCOMPARE(DocumentFile::fileNameFor(reference), name);
    const std::optional<QString> local = DocumentFile::localPathFor(reference);
    QCOMPARE(local.has_value(), name.has_value());
    QVERIFY(QFileInfo(DocumentFile::folder().value()).isDir());
    if (local) {
        QCOMPARE(QFileInfo(*local).absolutePath(), QDir(DocumentFile::folder().value()).absolutePath());
        QVERIFY(DocumentFile::isInFolder(*local));
    }
}

void TestLiveStrategy::documentFolderCheck_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file in it") << "a.pdf" << true;
    QTest::newRow("climbs out") << "../a.pdf" << false;
    QTest::newRow("climbs out and back") << "../kestrio-documents/a.pdf" << true;
    QTest::newRow("a sub-folder") << "sub/a.pdf" << false;
    QTest::newRow("the folder itself") << "." << false;
    QTest::newRow("its parent") << ".." << false;
}

void TestLiveStrategy::documentFolderCheck()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QVERIFY(DocumentFile::localPathFor(QStringLiteral("x")));
    QVERIFY(QDir(DocumentFile::folder().value()).mkpath(QStringLiteral("sub")));
    QCOMPARE(DocumentFile::isInFolder(DocumentFile::folder().value() + u'/' + relative), inside);
}

void TestLiveStrategy::documentWriteStopsWhenAsked_data()
{
    QTest::addColumn<int>("goOnFor"); // how many times the write may go on; -1: always
    // Written in three pieces: asked before each and before the commit.
    QTest::newRow("goes on") << -1;
    QTest::newRow("stops once the file is open") << 0;
    QTest::newRow("stops after the first piece") << 1;
    QTest::newRow("stops before the commit") << 3;
}

// A stop abandons the write wherever it comes: the earlier file stays, and
// nothing of the new one is left.
void TestLiveStrategy::documentWriteStopsWhenAsked()
{
    QFETCH(int, goOnFor);
    static const QByteArray document =
        "%PDF-1.7\n" + QByteArray(2 * DocumentFile::kPieceBytes + 1024 * 1024, 'x') + "\n%%EOF\n";
    const QString folder = m_dir->filePath(u"documents"_s);
    const QString target = QDir(folder).filePath(u"sheet.pdf"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(target, "%PDF-1.4 earlier\n%%EOF\n"));

    int asked = 0;
    const std::optional<DocumentSaveFailure> failure =
        DocumentFile::write(target, document, [&] { return goOnFor < 0 || asked++ < goOnFor; });
    QCOMPARE(failure.has_value(), goOnFor >= 0);
    if (failure)
        QCOMPARE(failure->kind, DocumentSaveFailure::Kind::abandoned);
    QVERIFY(readFile(target) == (goOnFor < 0 ? document : QByteArray("%PDF-1.4 earlier\n%%EOF\n")));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"sheet.pdf"_s});
}

namespace {

const char kCrmTestToken[] = "pat-eu1-00000000-0000-0000-0000-000000000000";

LiveStrategy::Options withCrm(LiveStrategy::Options options, const test::FakeCrm &crm)
{
    options.crm.baseUrl = crm.baseUrl();
    options.crm.accessToken = QString::fromLatin1(kCrmTestToken);
    options.crm.allowLoopbackHttp = true;
    options.crm.connectTimeout = 5s;
    options.crm.receiveTimeout = 5s;
    return options;
}

RequestRequest sampleRequest()
{
    CartRequest line;
    line.mat = QStringLiteral("8940");
    line.materialName = QStringLiteral("Calibration gas");
    line.QTY = 2;
    return RequestRequest{{line},
                          {RequestCustomRequest{QStringLiteral("Argon 6.0"), 1}},
                          QStringLiteral("c"),
                          QString(),
                          QStringLiteral("4711"),
                          QString()};
}

} // namespace

void TestLiveStrategy::requestReachesTheCrm()
{
    test::FakeCrm crm;
    QVERIFY(crm.start());
    crm.useDefaultAnswers();
    LiveStrategy live(withCrm(options(), crm));
    const RequestRequest request = sampleRequest();
    const RequestResult result = await(live.request(QStringLiteral("me@x.example"), request));
    QCOMPARE(result, RequestResult::ok());

    const auto deals = crm.requestsTo(QString::fromLatin1(test::FakeCrm::dealsPath));
    QCOMPARE(deals.size(), 1);
    const auto parsed = JsonReader::parseObject(deals.at(0).body);
    QVERIFY(parsed.ok());
    const JsonObject properties = parsed.value->toObject().value(QStringLiteral("properties")).toObject();
    QCOMPARE(properties.value(QStringLiteral("description")).toString().toUtf8(), request.toJsonText());
    for (const auto &sent : crm.requests())
        QCOMPARE(sent.header("authorization"), QByteArray("Bearer ") + kCrmTestToken);
    // Nothing of the CRM reaches the backend.
    QCOMPARE(m_backend->requests().size(), 0);
}

void TestLiveStrategy::requestOutcomes_data()
{
    QTest::addColumn<int>("searchStatus");
    QTest::addColumn<QByteArray>("searchBody");
    QTest::addColumn<int>("dealStatus");
    QTest::addColumn<RequestResult>("expected");
    QTest::addColumn<int>("deals");
    const QByteArray found = test::FakeCrm::searchAnswer({QStringLiteral("1501")}, 1);
    QTest::newRow("no contact") << 200 << test::FakeCrm::searchAnswer({}, 0) << 201
                                << RequestResult::contactNotFound() << 0;
    QTest::newRow("total without results") << 200 << test::FakeCrm::searchAnswer({}, 3) << 201
                                           << RequestResult::failure(ApiErrorType::unknown) << 0;
    QTest::newRow("search 401") << 401 << QByteArray() << 201
                                << RequestResult::failure(ApiErrorType::forbidden) << 0;
    QTest::newRow("search 302") << 302 << QByteArray() << 201 << RequestResult::failure(ApiErrorType::server)
                                << 0;
    QTest::newRow("search unreadable")
        << 200 << QByteArray("{x") << 201 << RequestResult::failure(ApiErrorType::server) << 0;
    QTest::newRow("deal 500") << 200 << found << 500 << RequestResult::failure(ApiErrorType::server) << 1;
    QTest::newRow("deal 404") << 200 << found << 404 << RequestResult::failure(ApiErrorType::notFound) << 1;
}

void TestLiveStrategy::requestOutcomes()
{
    QFETCH(int, searchStatus);
    QFETCH(QByteArray, searchBody);
    QFETCH(int, dealStatus);
    QFETCH(RequestResult, expected);
    QFETCH(int, deals);
    test::FakeCrm crm;
    QVERIFY(crm.start());
    crm.setAnswer(QString::fromLatin1(test::FakeCrm::searchPath),
                  test::FakeCrm::Answer::json(searchBody, searchStatus));
    crm.setAnswer(QString::fromLatin1(test::FakeCrm::dealsPath),
                  test::FakeCrm::Answer::json(test::FakeCrm::dealAnswer(), dealStatus));
    LiveStrategy live(withCrm(options(), crm));
    QCOMPARE(await(live.request(QStringLiteral("me@x.example"), sampleRequest())), expected);
    QCOMPARE(crm.requestsTo(QString::fromLatin1(test::FakeCrm::dealsPath)).size(), deals);
}

void TestLiveStrategy::requestWithoutToken()
{
    test::FakeCrm crm;
    QVERIFY(crm.start());
    crm.useDefaultAnswers();
    LiveStrategy::Options o = withCrm(options(), crm);
    o.crm.accessToken.clear();
    LiveStrategy live(o);
    QCOMPARE(await(live.request(QStringLiteral("me@x.example"), sampleRequest())),
             RequestResult::failure(ApiErrorType::unknown));
    QCOMPARE(crm.requests().size(), 0);
}

KESTRIO_TEST_GUILESS_MAIN(TestLiveStrategy)
#include "tst_live_strategy.moc"
