/*
 * Exercises DemoStrategy, which answers logins, deliveries, cylinder status changes, document
 * lookups, orders and requests from built-in sample data. It also covers ApiNotifier's switch
 * between a live strategy and a demo one. makeDemo builds a demo from two sample logins, an
 * optional answer delay and four example document addresses. makeNotifier pairs a live factory
 * that yields UnreachableStrategy with a demo factory that calls makeDemo. Each test makes its own
 * strategy or notifier, because a status change alters the sample deliveries that the same
 * instance returns later.
 */
#include "api/notifier/api_notifier.h"
#include "api/provider/provider.h"
#include "api/strategies/demo/demo_strategy.h"
#include "platform/settings/app_settings.h"
#include "support/await_task.h"
#include "support/fake_backend.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;
using namespace std::chrono_literals;

namespace {

using kestrio::test::await;

// These are the sample accounts. Login is matched on the email, and the customer number in the
// answer comes from here rather than from what was typed.
const DemoStrategy::DemoLogin kFirst{QStringLiteral("qelvo@demo.example"), QStringLiteral("900001")};
const DemoStrategy::DemoLogin kSecond{QStringLiteral("eorder@demo.example"), QStringLiteral("900002")};

// Example document addresses; the documents test expects every sds answer to equal the
// safetyDataSheet entry.
const DemoStrategy::ExampleDocuments kExamples{
    QStringLiteral("https://docs.example/coa.pdf"), QStringLiteral("https://docs.example/sds.pdf"),
    QStringLiteral("https://docs.example/iso.pdf"), QStringLiteral("https://docs.example/tds.pdf")};

// The delay defaults to none. The tests show that it holds back orders and requests but not
// deliveries.
std::shared_ptr<DemoStrategy> makeDemo(std::chrono::milliseconds delay = 0ms)
{
    return std::make_shared<DemoStrategy>(kFirst, kSecond, delay, kExamples);
}

// A strategy that must never be reached.
class UnreachableStrategy : public DemoStrategy {
public:
    // This strategy is built without example documents or a delay. Its own type lets
    // notifierStartsLiveAndSwitches identify the live slot with dynamic_pointer_cast.
    UnreachableStrategy()
        : DemoStrategy(kFirst, kSecond, 0ms)
    {
    }
};

// The first factory fills the live slot and the second fills the demo slot. Each call builds a new
// strategy, and the delay reaches only the demo one.
std::shared_ptr<ApiNotifier> makeNotifier(std::chrono::milliseconds delay = 0ms)
{
    return std::make_shared<ApiNotifier>([] { return std::make_shared<UnreachableStrategy>(); },
                                         [delay] { return makeDemo(delay); });
}

// Asks for customer DMO with no filters and dereferences the data, so callers assume success.
// Q_ASSERT checks this only in debug builds.
DeliveryData deliveriesOf(ApiStrategy &strategy)
{
    const DeliveryResult result =
        await(strategy.deliveries(QStringLiteral("DMO"), std::nullopt, std::nullopt, QString()));
    Q_ASSERT(result.success);
    return *result.data;
}

} // namespace

class TestDemoStrategy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginBySampleUser();
    void unknownUserIsNotFound();
    void deliveriesAnswerAtOnce();
    void statusChanges_data();
    void statusChanges();
    void statusChangeOfUnknownCylinder();
    void documents_data();
    void documents();
    void documentBatch();
    void orderWaitsAndChecksIdentifier();
    void requestWaitsAndSucceeds();
    void requestIsWrittenToTheDebugConsole();
    void download();
    void documentsAtTheConfiguredAddresses();

    void notifierStartsLiveAndSwitches();
    void demoLoginAndDeliveriesWithoutNetwork();
    void enableTwiceStartsAfresh();
    void callCompletesAfterSwitch();
};

void TestDemoStrategy::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDemoStrategy::loginBySampleUser()
{
    auto demo = makeDemo();
    // The customer number and the password are both ignored: "typed" and "any" still log in as
    // kSecond.
    const LoginResult result =
        await(demo->login(QStringLiteral("typed"), kSecond.email, QStringLiteral("any")));
    QVERIFY(result.success);
    const LoginData &data = *result.data;
    QCOMPARE(data.userEmail, kSecond.email);
    QCOMPARE(data.customerNumber, kSecond.customerNumber); // not what was typed
    QCOMPARE(data.customerName, std::optional<QString>(QStringLiteral("Example eOrder User")));
    // The DID has three characters and is the same for both accounts, as the end of this test
    // shows.
    QCOMPARE(data.DID.size(), 3);
    QCOMPARE(data.roles,
             (QList<api::Role>{{QStringLiteral("EOrderCustomer")}, {QStringLiteral("EOrderKeyUser")}}));
    QCOMPARE(data.organisation->name, std::optional<QString>(QStringLiteral("Example Customer")));
    const QList<api::ShipToParty> &parties = data.organisation->shipToParties;
    QCOMPARE(parties.size(), 4);
    QCOMPARE(parties.at(0).shipTo, std::optional<QString>(QStringLiteral("000010001")));
    // The first party has a post code that is present but empty, unlike the fourth, whose post
    // code is 1234.
    QCOMPARE(parties.at(0).postCode, std::optional<QString>(QString(u""_s)));
    QCOMPARE(parties.at(3).shipTo, std::optional<QString>(QStringLiteral("000010004")));
    QCOMPARE(parties.at(3).houseNumber, std::optional<QString>(QStringLiteral("4")));
    QCOMPARE(parties.at(3).postCode, std::optional<QString>(QStringLiteral("1234")));

    const LoginResult first = await(demo->login(QString(), kFirst.email, QString()));
    QCOMPARE(first.data->customerName, std::optional<QString>(QStringLiteral("Example Qelvo User")));
    QCOMPARE(first.data->roles,
             (QList<api::Role>{{QStringLiteral("qelvoCustomer")}, {QStringLiteral("qelvoKeyUser")}}));
    QCOMPARE(first.data->DID, data.DID);
}

void TestDemoStrategy::unknownUserIsNotFound()
{
    auto demo = makeDemo();
    // The email match is case-sensitive. The upper-case address fails even with the right customer
    // number.
    const LoginResult result =
        await(demo->login(kFirst.customerNumber, QStringLiteral("QELVO@demo.example"), QString()));
    QVERIFY(!result.success);
    QCOMPARE(result.errorType, ApiErrorType::notFound);
}

void TestDemoStrategy::deliveriesAnswerAtOnce()
{
    // A ten-second delay; the answer arriving in under one second shows that deliveries do not
    // wait for it.
    auto demo = makeDemo(10s); // the delay is for orders and requests only
    QElapsedTimer timer;
    timer.start();
    const DeliveryData data = deliveriesOf(*demo);
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(data.elements.size(), 10);
    const QStringList barcodes{u"54258781"_s, u"54258782"_s, u"54258783"_s, u"56096012"_s, u"56914878"_s,
                               u"56914890"_s, u"56914891"_s, u"56930046"_s, u"56930067"_s, u"56930068"_s};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(data.elements.at(i).barCode, std::optional<QString>(barcodes.at(i)));
    const DeliveryElement &first = data.elements.at(0);
    QCOMPARE(first.materialNumber, QStringLiteral("102532101"));
    QCOMPARE(first.shipTo, QStringLiteral("000010001"));
    QCOMPARE(first.cylinderNumber, QStringLiteral("D740206"));
    QCOMPARE(first.deliveryDate, QStringLiteral("2023-01-01"));
    QCOMPARE(first.VALDATE, std::optional<QString>(QStringLiteral("1900-00-00")));
    QCOMPARE(first.expirationDate, std::optional<QString>(QStringLiteral("2000-00-00")));
    QCOMPARE(first.direction, std::optional<bool>(true));
    QCOMPARE(first.cylinderFillingStatus, std::optional<QString>(QStringLiteral("1")));
    QCOMPARE(first.cylinderInUseStatus, std::optional<QString>(QStringLiteral("0")));
    // Entries 8 to 10 have no expiration date; 3, 4, 7 to 10 no remark.
    for (int i = 7; i < 10; ++i)
        QCOMPARE(data.elements.at(i).expirationDate, std::optional<QString>(QString(u""_s)));
    // Missing remarks are none, whereas the missing expiration dates above are present and empty.
    for (int i : {2, 3, 6, 7, 8, 9})
        QCOMPARE(data.elements.at(i).remark, std::nullopt);
    QVERIFY(data.elements.at(0).remark);
    QCOMPARE(data.elements.at(8).direction, std::optional<bool>(false));
    QCOMPARE(data.elements.at(5).SG_UNIQUE, std::optional<QString>(QStringLiteral("6xxxx_1023434_01")));
    QCOMPARE(data.elements.at(7).orderNumber, QStringLiteral("C21-405"));
    QCOMPARE(data.elements.at(7).customerOrderNumber, std::optional<QString>(QStringLiteral("CU21-405")));
    QCOMPARE(data.elements.at(7).cylinderFillingStatus, std::optional<QString>(QStringLiteral("0")));
}

// Cylinder 54258781 starts as row 0, full (1) and not in use (0). Filling 1 with inUse 0, its
// starting state, keeps it first, and every other case moves it to index 9, the last of ten rows.
// Any number but 1 is stored as 0, so 7 and 7 give 0 and 0.
void TestDemoStrategy::statusChanges_data()
{
    QTest::addColumn<int>("filling");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QString>("expectedFilling");
    QTest::addColumn<QString>("expectedInUse");
    QTest::addColumn<int>("newIndex");
    QTest::newRow("to in use: moves last") << 1 << 1 << "1"
                                           << "1" << 9;
    QTest::newRow("full again: stays first") << 1 << 0 << "1"
                                             << "0" << 0;
    QTest::newRow("to empty: moves last") << 0 << 0 << "0"
                                          << "0" << 9;
    QTest::newRow("other numbers count as 0") << 7 << 7 << "0"
                                              << "0" << 9;
}

void TestDemoStrategy::statusChanges()
{
    QFETCH(int, filling);
    QFETCH(int, inUse);
    QFETCH(QString, expectedFilling);
    QFETCH(QString, expectedInUse);
    QFETCH(int, newIndex);
    // Each data row gets a fresh demo, so every case starts from the sample order.
    auto demo = makeDemo();
    // 000010001 is the ship-to of that cylinder's row. Another ship-to is not found, as the next
    // test checks.
    const BarcodeStatusResult result = await(demo->updateBarcodeStatus(
        QStringLiteral("54258781"), filling, QString(), inUse, QStringLiteral("000010001"), QString()));
    QVERIFY(result.success);
    QCOMPARE(*result.data, (BarcodeStatusData{expectedFilling, expectedInUse}));
    const DeliveryData after = deliveriesOf(*demo);
    QCOMPARE(after.elements.size(), 10);
    const DeliveryElement &changed = after.elements.at(newIndex);
    QCOMPARE(changed.barCode, std::optional<QString>(QStringLiteral("54258781")));
    QCOMPARE(changed.cylinderFillingStatus, std::optional<QString>(expectedFilling));
    QCOMPARE(changed.cylinderInUseStatus, std::optional<QString>(expectedInUse));
}

void TestDemoStrategy::statusChangeOfUnknownCylinder()
{
    auto demo = makeDemo();
    const BarcodeStatusResult result = await(demo->updateBarcodeStatus(
        QStringLiteral("54258781"), 1, QString(), 1, QStringLiteral("000010002"), QString()));
    QVERIFY(!result.success);
    QCOMPARE(result.errorType, ApiErrorType::notFound);
    // The failed call leaves the row unchanged: the cylinder is still first and still not in use.
    QCOMPARE(deliveriesOf(*demo).elements.at(0).cylinderInUseStatus,
             std::optional<QString>(QStringLiteral("0")));
}

// present lists c, s, i and t for coa, sds, iso and tds. The pallet material is found with no
// documents, helium has sds and tds, 8940 variant 2 has coa, sds and iso, and 8950 variant 2 is
// not found.
void TestDemoStrategy::documents_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("sg");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("present"); // c s i t for the documents present
    QTest::newRow("pallet: none") << "200000001"
                                  << "0" << true << "";
    QTest::newRow("helium") << "102532101"
                            << "0" << true << "st";
    QTest::newRow("8940 variant 2") << "8940"
                                    << "6xxxx_1023434_02" << true << "csi";
    QTest::newRow("8950 variant 2 unknown") << "8950"
                                            << "6xxxx_1023434_02" << false << "";
}

void TestDemoStrategy::documents()
{
    QFETCH(QString, material);
    QFETCH(QString, sg);
    QFETCH(bool, found);
    QFETCH(QString, present);
    auto demo = makeDemo();
    const QelvoDocsResult result = await(demo->qelvoDocs(material, sg, QString()));
    QCOMPARE(result.success, found);
    if (!found) {
        QCOMPARE(result.errorType, ApiErrorType::notFound);
        return;
    }
    const QelvoDocsData &d = *result.data;
    // Each document comes with its name. sdsName is checked below together with the address.
    QCOMPARE(bool(d.coa), present.contains(u'c'));
    QCOMPARE(bool(d.coaName), present.contains(u'c'));
    QCOMPARE(bool(d.sds), present.contains(u's'));
    QCOMPARE(bool(d.iso), present.contains(u'i'));
    QCOMPARE(bool(d.tds), present.contains(u't'));
    QCOMPARE(bool(d.tdsName), present.contains(u't'));
    if (d.sds) {
        QCOMPARE(*d.sds, kExamples.safetyDataSheet);
        QCOMPARE(*d.sdsName, QStringLiteral("Safety data sheet example"));
    }
}

void TestDemoStrategy::documentBatch()
{
    auto demo = makeDemo();
    const QelvoDocsIdentifier helium{QStringLiteral("102532101"), QStringLiteral("0")};
    // Unknown identifiers are dropped from a batch: of helium and 8950/x, only helium comes back.
    // A batch with nothing known fails as notFound.
    const QelvoDocsBatchResult result =
        await(demo->qelvoDocsBatch(QString(), {helium, {QStringLiteral("8950"), QStringLiteral("x")}}));
    QVERIFY(result.success);
    QCOMPARE(result.data->size(), 1);
    QCOMPARE(result.data->at(0).identifier, helium);

    const QelvoDocsBatchResult none =
        await(demo->qelvoDocsBatch(QString(), {{QStringLiteral("1"), QString()}}));
    QVERIFY(!none.success);
    QCOMPARE(none.errorType, ApiErrorType::notFound);
}

void TestDemoStrategy::orderWaitsAndChecksIdentifier()
{
    auto demo = makeDemo(200ms);
    // Orders are checked against the DID handed out at this login.
    const QString did = await(demo->login(QString(), kFirst.email, QString())).data->DID;
    // Several answers, each at least the whole delay after its call.
    for (int run = 0; run < 4; ++run) {
        QElapsedTimer timer;
        timer.start();
        const EOrderResult answered = await(demo->order(did, EOrder{}));
        QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(answered.success);
    }
    const EOrderResult ok = await(demo->order(did, EOrder{}));
    QVERIFY(ok.success);
    QCOMPARE(ok.data->message, std::optional<QString>(QStringLiteral("Order received")));

    // An empty DID fails with unknown, not notFound.
    const EOrderResult other = await(demo->order(QString(), EOrder{}));
    QVERIFY(!other.success);
    QCOMPARE(other.errorType, ApiErrorType::unknown);
    QCOMPARE(DemoStrategy::defaultAnswerDelay, 2000ms);
}

void TestDemoStrategy::requestWaitsAndSucceeds()
{
    auto demo = makeDemo(200ms);
    for (int run = 0; run < 4; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Any email and an empty request are accepted, and every answer equals
        // RequestResult::ok().
        const RequestResult result = await(demo->request(QStringLiteral("e"), RequestRequest{}));
        QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(result, RequestResult::ok());
    }
}

void TestDemoStrategy::requestIsWrittenToTheDebugConsole()
{
    CartRequest product;
    product.mat = u"8940"_s;
    product.materialName = u"Accredited calibration gas"_s;
    product.SG_UNIQUE = u"6xxxx_1023434_01"_s;
    product.barcode = u"56914890"_s;
    product.QTY = 2;
    const RequestRequest request{{product},      {RequestCustomRequest{u"Argon 6.0, 50 l"_s, 1}},
                                 u"By Friday"_s, u"2024-01-02"_s,
                                 u"900002"_s,    u"000010001"_s};
    // ignoreMessage both hides this debug line and fails the test if the line never appears. So
    // the demo must log the request's toString after this prefix.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(u"DemoStrategy - request: "_s + request.toString()));
    QCOMPARE(await(makeDemo()->request(u"demo.lab@kestrio.example"_s, request)), RequestResult::ok());
}

void TestDemoStrategy::download()
{
    FakeBackend server;
    QVERIFY(server.start());
    // The body is what the downloaded file must hold, byte for byte.
    server.setAnswer(QStringLiteral("/doc.pdf"), FakeBackend::Answer::json("%PDF-1.4 demo\n%%EOF\n"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("doc.pdf"));
    auto demo = makeDemo();

    // Demo mode still downloads over the network, and the answer data is the target path.
    const PdfDownloadResult ok =
        await(demo->downloadPdf(QString(), server.url(QStringLiteral("/doc.pdf")).toString(), target));
    QVERIFY(ok.success);
    QCOMPARE(*ok.data, target);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("%PDF-1.4 demo\n%%EOF\n"));

    // A name that is not an address fails as unknown. The request count at the end shows that it
    // never reached the server.
    const PdfDownloadResult backendRef =
        await(demo->downloadPdf(QString(), QStringLiteral("coa-file"), target));
    QVERIFY(!backendRef.success);
    QCOMPARE(backendRef.errorType, ApiErrorType::unknown);
    const PdfDownloadResult missing =
        await(demo->downloadPdf(QString(), server.url(QStringLiteral("/gone.pdf")).toString(), target));
    QCOMPARE(missing.errorType, ApiErrorType::unknown);
    // The server saw two requests, for doc.pdf and gone.pdf; the second failed as unknown because
    // no answer was set for it.
    QCOMPARE(server.requests().size(), 2);
}

// The example documents are fetched from the addresses in the settings: the user's file
// and the environment.
void TestDemoStrategy::documentsAtTheConfiguredAddresses()
{
    FakeBackend server;
    QVERIFY(server.start());
    server.setAnswer(u"/examples/sds.pdf"_s, FakeBackend::Answer::json("%PDF-1.4 sds\n%%EOF\n"));
    QTemporaryDir dir;
    // The settings file is written into the temporary directory before loading. coa and iso point
    // at hosts that are never served, while sds points at the fake server so that it can be
    // downloaded.
    const QString userFile = dir.filePath(u"kestrio.conf"_s);
    {
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[demoDocuments]\ncertificateOfAnalysis=https://docs.test/coa.pdf\n"
                   "safetyDataSheet="
                   + server.url(u"/examples/sds.pdf"_s).toString().toUtf8()
                   + "\nisoCertificate=https://docs.test/iso.pdf\n");
    }
    // A default QProcessEnvironment is empty, so only the tds variable reaches the settings, not
    // the process's real environment.
    QProcessEnvironment environment;
    environment.insert(u"KESTRIO_DEMO_TECHNICAL_DATA_SHEET_URL"_s, u"https://env.test/tds.pdf"_s);
    // The settings combine the defaults, the user file and this environment.
    const auto notifier =
        makeApiNotifier(AppSettings::load(AppSettings::defaultsPath, userFile, environment));
    // The documents are answered by the demo strategy, so demo mode must be on before asking.
    notifier->enableDemoMode();

    const QelvoDocsResult helium = await(notifier->qelvoDocs(u"102532101"_s, u"0"_s, QString()));
    QVERIFY(helium.success);
    QCOMPARE(helium.data->sds.value_or(QString()), server.url(u"/examples/sds.pdf"_s).toString());
    // tds comes from the environment, since the user file has no entry for it.
    QCOMPARE(helium.data->tds.value_or(QString()), u"https://env.test/tds.pdf"_s);
    const QelvoDocsResult mixture = await(notifier->qelvoDocs(u"8940"_s, u"6xxxx_1023434_01"_s, QString()));
    QVERIFY(mixture.success);
    QCOMPARE(mixture.data->coa.value_or(QString()), u"https://docs.test/coa.pdf"_s);
    // Both materials share the one configured safety data sheet.
    QCOMPARE(mixture.data->sds, helium.data->sds);
    QCOMPARE(mixture.data->iso.value_or(QString()), u"https://docs.test/iso.pdf"_s);

    const QString target = dir.filePath(u"sds.pdf"_s);
    // Downloading the configured sds address reaches the fake server through the notifier.
    const PdfDownloadResult downloaded = await(notifier->downloadPdf(QString(), *helium.data->sds, target));
    QVERIFY(downloaded.success);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("%PDF-1.4 sds\n%%EOF\n"));
}

void TestDemoStrategy::notifierStartsLiveAndSwitches()
{
    auto notifier = makeNotifier();
    QVERIFY(!notifier->demoMode());
    // A new notifier starts live, holding what the first factory built.
    QVERIFY(std::dynamic_pointer_cast<UnreachableStrategy>(notifier->state().apiStrategy));
    QSignalSpy changed(notifier.get(), &NotifierBase::changed);
    notifier->enableDemoMode();
    QVERIFY(notifier->demoMode());
    // Enabling demo mode emits changed once.
    QCOMPARE(changed.count(), 1);
    const auto firstLive = notifier->state().apiStrategy;
    notifier->disableDemoMode();
    QVERIFY(!notifier->demoMode());
    notifier->disableDemoMode(); // a new live strategy even when live already
    // There are three changes in all: the enable, then each disable, including the one while
    // already live. The strategy afterwards differs from the one held after enabling.
    QCOMPARE(changed.count(), 3);
    QVERIFY(notifier->state().apiStrategy != firstLive);
    // Only the prefix of the live state's text is checked; the demo state's full text is checked
    // in the next test.
    QVERIFY(
        notifier->state().toString().startsWith(QStringLiteral("ApiState(demoMode: false, apiStrategy: ")));
}

void TestDemoStrategy::demoLoginAndDeliveriesWithoutNetwork()
{
    auto notifier = makeNotifier();
    notifier->enableDemoMode();
    QCOMPARE(notifier->state().toString(),
             QStringLiteral("ApiState(demoMode: true, apiStrategy: Instance of 'DemoStrategy')"));
    const LoginResult login =
        await(notifier->login(kFirst.customerNumber, kFirst.email, QStringLiteral("pw")));
    QVERIFY(login.success);
    // Deliveries in demo mode ignore the other arguments and still return the ten sample rows.
    const DeliveryResult deliveries =
        await(notifier->deliveries(login.data->DID, QStringLiteral("de"), QStringLiteral("x"), QString()));
    QVERIFY(deliveries.success);
    QCOMPARE(deliveries.data->elements.size(), 10);
}

void TestDemoStrategy::enableTwiceStartsAfresh()
{
    auto notifier = makeNotifier();
    notifier->enableDemoMode();
    // Marking 54258781 as in use moves it to the last row.
    QVERIFY(await(notifier->updateBarcodeStatus(QStringLiteral("54258781"), 1, QString(), 1,
                                                QStringLiteral("000010001"), QString()))
                .success);
    QCOMPARE(await(notifier->deliveries(QString(), std::nullopt, std::nullopt, QString()))
                 .data->elements.last()
                 .barCode,
             std::optional<QString>(QStringLiteral("54258781")));
    // Enabling again while already in demo mode builds a new demo, so the cylinder is back first
    // and not in use.
    notifier->enableDemoMode();
    const DeliveryElement first =
        await(notifier->deliveries(QString(), std::nullopt, std::nullopt, QString())).data->elements.first();
    QCOMPARE(first.barCode, std::optional<QString>(QStringLiteral("54258781")));
    QCOMPARE(first.cylinderInUseStatus, std::optional<QString>(QStringLiteral("0")));
}

void TestDemoStrategy::callCompletesAfterSwitch()
{
    auto notifier = makeNotifier(100ms);
    notifier->enableDemoMode();
    const QString did = await(notifier->login(QString(), kFirst.email, QString())).data->DID;
    std::optional<EOrderResult> result;
    // The order task is created while demo mode is on with a 100 ms delay, and it is connected
    // only after the switch.
    auto task = notifier->order(did, EOrder{});
    // The user logs out while the order is on its way.
    notifier->disableDemoMode();
    // The lambda stores the answer in result by reference. QTRY_VERIFY runs the event loop until
    // result is set or its default timeout passes, and the order must still have succeeded after
    // the switch.
    QCoro::connect(std::move(task), this, [&result](const EOrderResult &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    QVERIFY(result->success);
}

KESTRIO_TEST_GUILESS_MAIN(TestDemoStrategy)
#include "tst_demo_strategy.moc"
