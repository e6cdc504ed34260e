/*
 * Tests the Api facade on an ApiNotifier backed by recording strategies. Each test builds a
 * Fixture and an Api with optional user data and a FixedIdentifier, then runs operations through
 * await. It checks the returned error types and what the live or demonstration recorder saw. A
 * missing DID or missing user data fails before reaching a strategy, and demo mode skips those
 * checks. The DID and sales organisation are filled in, and calls leave the user data's strings
 * shared as before.
 */
#include "api/facade/api.h"
#include "recording_strategy.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;
using namespace std::chrono_literals;
using kestrio::test::await;
using kestrio::test::Fixture;
using kestrio::test::RecordingStrategy;

namespace {

// Answers the same DID on every request; nullopt makes the facade see no identifier.
class FixedIdentifier : public AccessIdentifierSource {
public:
    explicit FixedIdentifier(std::optional<QString> did)
        : m_did(std::move(did))
    {
    }
    QCoro::Task<std::optional<QString>> getDID() override { co_return std::optional<QString>(m_did); }

private:
    std::optional<QString> m_did;
};

// Runs every operation but the log-in; answers the error types in order.
QList<ApiErrorType> runAll(Api &api)
{
    // Results keep this order, which kAllOperations repeats, so index i is the same operation in
    // both.
    QList<ApiErrorType> types;
    types << await(api.deliveries()).errorType;
    types << await(api.updateBarcodeStatus(QStringLiteral("b"), 1, 0, QStringLiteral("s"))).errorType;
    types << await(api.qelvoDocs(QStringLiteral("m"), QStringLiteral("sg"))).errorType;
    types << await(api.qelvoDocsBatch({})).errorType;
    types << await(api.downloadPdf(QStringLiteral("ref"), QStringLiteral("/tmp/x.pdf"))).errorType;
    types << await(api.order(EOrder{})).errorType;
    types << await(api.request(QStringLiteral("e"), RequestRequest{})).errorType;
    return types;
}

const QStringList kAllOperations{u"deliveries"_s,     u"updateBarcodeStatus"_s, u"qelvoDocs"_s,
                                 u"qelvoDocsBatch"_s, u"downloadPdf"_s,         u"order"_s,
                                 u"request"_s};

} // namespace

class TestApiFacade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void missingIdentifier();
    void demoModeSkipsTheChecks();
    void userWithoutSalesOrganisation();
    void identifierAndSalesOrganisationAreAdded();
    void callsLeaveTheUserDataIntact_data();
    void callsLeaveTheUserDataIntact();
};

void TestApiFacade::initTestCase()
{
    // Qt's test mode sends standard paths to test locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestApiFacade::missingIdentifier()
{
    Fixture f;
    Api api(f.notifier, ApiUserData{QStringLiteral("4711"), QStringLiteral("0001")},
            std::make_shared<FixedIdentifier>(std::nullopt));
    const QList<ApiErrorType> types = runAll(api);
    // Without a DID the first six operations fail with missingAuthData. Request needs none, and it
    // alone reaches the live strategy.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(types.at(i), ApiErrorType::missingAuthData);
    QCOMPARE(types.at(6), ApiErrorType::none);
    QCOMPARE(f.live->calls, QStringList{QStringLiteral("request")});
}

void TestApiFacade::demoModeSkipsTheChecks()
{
    Fixture f;
    f.notifier->enableDemoMode();
    // There is neither user data nor a DID, yet in demo mode all seven succeed on the demo
    // recorder, with an empty DID and sales organisation.
    Api api(f.notifier, std::nullopt, std::make_shared<FixedIdentifier>(std::nullopt));
    const QList<ApiErrorType> types = runAll(api);
    QCOMPARE(types, QList<ApiErrorType>(7, ApiErrorType::none));
    QCOMPARE(f.demo->calls, kAllOperations);
    QVERIFY(f.live->calls.isEmpty());
    QCOMPARE(f.demo->lastDid, QString(u""_s));
    QCOMPARE(f.demo->lastOrder->vkorg, QString(u""_s));
}

void TestApiFacade::userWithoutSalesOrganisation()
{
    Fixture f;
    // With a DID but no user data, only deliveries and updateBarcodeStatus fail; an order still
    // goes out, with an empty sales organisation.
    Api api(f.notifier, std::nullopt, std::make_shared<FixedIdentifier>(QStringLiteral("did")));
    const QList<ApiErrorType> types = runAll(api);
    QCOMPARE(types.at(0), ApiErrorType::missingAuthData);
    QCOMPARE(types.at(1), ApiErrorType::missingAuthData);
    for (int i = 2; i < 7; ++i)
        QCOMPARE(types.at(i), ApiErrorType::none);
    QCOMPARE(f.live->lastOrder->vkorg, QString(u""_s));
    QCOMPARE(f.live->calls,
             (QStringList{u"qelvoDocs"_s, u"qelvoDocsBatch"_s, u"downloadPdf"_s, u"order"_s, u"request"_s}));
}

void TestApiFacade::identifierAndSalesOrganisationAreAdded()
{
    Fixture f;
    Api api(f.notifier, ApiUserData{QStringLiteral("4711"), QStringLiteral("0001")},
            std::make_shared<FixedIdentifier>(QStringLiteral("did-7")));
    QVERIFY(await(api.deliveries()).success);
    QCOMPARE(f.live->lastDid, QStringLiteral("did-7"));
    QCOMPARE(f.live->lastVkorg, QStringLiteral("0001"));
    // Called on the notifier directly with a locale and a ship-to, deliveries must still pass
    // neither on to the strategy.
    QVERIFY(await(f.notifier->deliveries(QStringLiteral("d"), QStringLiteral("de"), QStringLiteral("x"),
                                         QStringLiteral("v")))
                .success);
    QVERIFY(!f.live->sawLocaleOrShipTo);

    EOrder order;
    order.reference = QStringLiteral("r");
    // A stale sales organisation in the order is replaced by the user data's, while other fields
    // pass unchanged.
    order.vkorg = QStringLiteral("stale");
    QVERIFY(await(api.order(order)).success);
    QCOMPARE(f.live->lastOrder->vkorg, QStringLiteral("0001"));
    QCOMPARE(f.live->lastOrder->reference, QStringLiteral("r"));
}

void TestApiFacade::callsLeaveTheUserDataIntact_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::newRow("live") << false;
    QTest::newRow("demonstration") << true;
}

void TestApiFacade::callsLeaveTheUserDataIntact()
{
    // Texts made at run time (not literals), so that each is shared by
    // counting: a call must neither keep nor drop a reference of them.
    QFETCH(bool, demoMode);
    Fixture f;
    if (demoMode)
        f.notifier->enableDemoMode();
    // Padded to four digits, 1 becomes "0001".
    const QString customerNumber = QString::number(4711);
    const QString vkorg = QString::number(1).rightJustified(4, u'0');
    {
        Api api(f.notifier, ApiUserData{customerNumber, vkorg},
                std::make_shared<FixedIdentifier>(QStringLiteral("did")));
        // Not detached means another QString shares the data: the Api holds a reference to the
        // sales organisation.
        QVERIFY(!vkorg.isDetached());
        for (int round = 0; round < 3; ++round)
            QCOMPARE(runAll(api), QList<ApiErrorType>(7, ApiErrorType::none));
        // The api still holds the sales organisation.
        QVERIFY(!vkorg.isDetached());
        QVERIFY(!customerNumber.isDetached());
        QCOMPARE(api.userData()->vkorg, QStringLiteral("0001"));
    }
    // The Api is gone by now; the recorder's copies still hold what it sent.
    const RecordingStrategy &strategy = demoMode ? *f.demo : *f.live;
    QCOMPARE(strategy.lastVkorg, QStringLiteral("0001"));
    QCOMPARE(strategy.lastOrder->vkorg, QStringLiteral("0001"));
}

KESTRIO_TEST_GUILESS_MAIN(TestApiFacade)
#include "tst_api_facade.moc"
