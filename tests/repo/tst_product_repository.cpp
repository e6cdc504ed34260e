/*
 * Tests ProductRepository on a FakeRepositoryApi, whose calls stay pending until a test answers or
 * releases them, and on a clock the test sets by hand. The Fixture wires a DocumentsRepository and
 * a ProductRepository to one fake backend and points both clocks at Fixture::now, so advancing it
 * ages the data without waiting; it also records every user notice. Cases cover one fetch shared
 * by concurrent readers, refresh and retry timing, rate-limited too-old notices and look-ups. They
 * also cover status changes and their races with a refresh, clear, dispose, lifetime, and the join
 * of documentation into the lists. launch starts a coroutine and returns a shared optional that
 * receives its result when it ends, which the QTRY macros wait for while the event loop runs.
 */
#include "fake_repository_api.h"

#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "support/launch_task.h"
#include "support/pool_hold.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

using namespace kestrio;
using namespace kestrio::test;

namespace {

// One call of the repository's notice callback: the message, the task and the error kind.
struct Notice {
    QString message;
    UserTaskType task;
    UserApiErrorType error;
};

// Each delivery starts full, with filling "1" and in use "0", material 102532101 and ship-to 4711.
// Direction false marks a returned cylinder, which the barcode look-ups do not count as stocked.
DeliveryElement delivery(QString cylinder, QString date, QString orderNumber, std::optional<QString> barcode,
                         bool direction = true)
{
    DeliveryElement e;
    e.materialNumber = QStringLiteral("102532101");
    e.shipTo = QStringLiteral("4711");
    e.deliveryDate = std::move(date);
    e.cylinderNumber = std::move(cylinder);
    e.orderNumber = std::move(orderNumber);
    e.deliverNoteNumber = QStringLiteral("N");
    e.barCode = std::move(barcode);
    e.direction = direction;
    e.cylinderFillingStatus = QStringLiteral("1");
    e.cylinderInUseStatus = QStringLiteral("0");
    return e;
}

DeliveryResult deliveries(QList<DeliveryElement> elements)
{
    // Wraps the elements in a successful delivery answer.
    return DeliveryResult::ok(DeliveryData{std::move(elements)});
}

// Cylinder numbers in list order, for compact comparisons.
QStringList ids(const FullProductList &products)
{
    QStringList result;
    for (const FullProduct &product : products)
        result.append(product.cylinderNumber());
    return result;
}

// Cylinder numbers of each group, groups in order.
QList<QStringList> ids(const FullProductGroups &groups)
{
    QList<QStringList> result;
    for (const FullProductList &group : groups)
        result.append(ids(group));
    return result;
}

using kestrio::test::launch;

// The fake clock counts milliseconds.
constexpr qint64 second = 1000;

} // namespace

class TestProductRepository : public QObject {
    Q_OBJECT

private:
    // A repository on a fake backend and a fake clock that starts at 1,000,000 s.
    struct Fixture {
        // Both clock lambdas capture this and read this field, so adding to it ages the data at
        // once.
        qint64 now = 1'000'000 * second;
        std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
        std::shared_ptr<DocumentsRepository> documents;
        std::unique_ptr<ProductRepository> repo;
        QList<Notice> notices;

        // The default retry delay of 60 s keeps the retry timer from firing in a case that does
        // not wait for it; the retry case passes 1.5 s.
        explicit Fixture(std::chrono::milliseconds retryDelay = std::chrono::milliseconds(60000))
        {
            // Both repositories read the same clock, so document ages and delivery ages move
            // together.
            auto docsTiming = RepositoryTiming::documents();
            docsTiming.now = [this] { return now; };
            documents = std::make_shared<DocumentsRepository>(api, docsTiming);
            auto timing = RepositoryTiming::products();
            timing.now = [this] { return now; };
            timing.retryDelay = retryDelay;
            // The product repository shares the backend and the documents repository and reports
            // every notice into the list.
            repo = std::make_unique<ProductRepository>(
                api, documents,
                [this](const QString &m, UserTaskType t, UserApiErrorType e) {
                    notices.append({m, t, e});
                },
                timing);
        }

        // One successful fetch of the given items, now.
        void load(QList<DeliveryElement> elements)
        {
            const auto stream = repo->allStream();
            // Waits until the read has started a delivery call that is still pending.
            QTRY_VERIFY(!api->deliveryCalls.isEmpty() && !api->deliveryCalls.last()->released());
            api->answerDeliveries(deliveries(std::move(elements)));
            // Waits until the answered list counts as fresh.
            QTRY_VERIFY(repo->dataTooOld() == false);
        }
    };

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test locations, away from the user's real
    // directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void tenReadersShareOneFetch();
    void refreshAge_data();
    void refreshAge();
    void failedFetchBlocksReadsUntilTheRetry();
    void tooOldNoticeAtMostOncePer90Seconds();
    void noNoticeWithoutASession();
    void groupsInOrderOfFirstKeyNewestFirst();
    void lookUps_data();
    void lookUps();
    void lookUpsAnswerTheErrorWhenTooOld();
    void stockedByBarcodeStreamFollowsTheScanOrder();
    void statusChangeBothWays();
    void streamsFollowAStatusChange();
    void statusChangeFailureIsNotified();
    void statusChangeAfterRefetchUpdatesTheCurrentItem();
    void statusChangeDuringARefreshOutlivesIt_data();
    void statusChangeDuringARefreshOutlivesIt();
    void clearEmptiesAndDropsTheRunningFetch();
    void disposeStopsFetching();
    void readersEndWhenTheRepositoryGoes_data();
    void readersEndWhenTheRepositoryGoes();
    void documentsJoinIntoTheLists();
};

void TestProductRepository::tenReadersShareOneFetch()
{
    Fixture f;
    QList<std::shared_ptr<RepoStream<FullProductGroups>>> streams;
    QList<std::shared_ptr<std::optional<ProductLookupResult>>> lookUps;
    // Five grouped streams and five look-ups by ID make ten readers before any answer, and all
    // must wait on the single delivery call.
    for (int i = 0; i < 5; ++i) {
        streams.append(f.repo->getAllProductsGroupedByOrderNumberStream());
        lookUps.append(launch(f.repo->getProductByUniqueOrderID(QStringLiteral("B1_C1_20230105"))));
    }
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    QList<qsizetype> delivered;
    streams.first()->subscribe(
        this, [&delivered](const FullProductGroups &groups) { delivered.append(groups.size()); });
    QVERIFY(delivered.isEmpty()); // nothing before the fetch has ended
    f.api->answerDeliveries(deliveries({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))}));
    // The subscriber gets exactly one value, the one group.
    QTRY_COMPARE(delivered, QList<qsizetype>{1});
    for (const auto &stream : streams)
        QTRY_COMPARE(stream->value().value_or(FullProductGroups()).size(), 1);
    for (const auto &lookUp : lookUps) {
        QTRY_VERIFY(lookUp->has_value());
        QVERIFY(!(*lookUp)->isError());
        QCOMPARE((*lookUp)->value->cylinderNumber(), QStringLiteral("C1"));
    }
    // The answer triggers no further fetch and no notice.
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    QVERIFY(f.notices.isEmpty());
}

void TestProductRepository::refreshAge_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("fetches");
    // Age counts in whole seconds, and a refresh starts only above 900: 900.999 s counts as 900
    // and fetches nothing, while 901 s fetches.
    QTest::newRow("900 s") << 900 * second << false;
    QTest::newRow("900.999 s is still 900 whole seconds") << 900 * second + 999 << false;
    QTest::newRow("901 s") << 901 * second << true;
}

void TestProductRepository::refreshAge()
{
    QFETCH(qint64, elapsed);
    QFETCH(bool, fetches);
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))});
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    f.now += elapsed;
    const auto stream = f.repo->allStream();
    // A stale read answers with the current list at once and refreshes behind it.
    QCOMPARE(stream->value()->size(), 1); // the current list at once
    QTRY_COMPARE(f.api->deliveryCalls.size(), fetches ? 2 : 1);
    // 901 s is not yet too old; the notice case needs 1801 s.
    QVERIFY(!f.repo->dataTooOld());
}

void TestProductRepository::failedFetchBlocksReadsUntilTheRetry()
{
    // Long enough for the reads below even on a slow machine.
    Fixture f(std::chrono::milliseconds(1500));
    const auto stream = f.repo->allStream();
    f.api->answerDeliveries(DeliveryResult::failure(ApiErrorType::network));
    // A network failure leaves a retry pending.
    QTRY_VERIFY(f.repo->retryPending());
    // During the retry window reads neither fetch again nor wait. Each look-up answers an error at
    // once, because the list was never fetched.
    for (int i = 0; i < 3; ++i) {
        const auto again = f.repo->allStream();
        const auto lookUp = launch(f.repo->getProductByUniqueOrderID(QStringLiteral("x")));
        QTRY_VERIFY(lookUp->has_value());
        QVERIFY((*lookUp)->isError()); // never fetched: too old
    }
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    // The timer fetches once by itself.
    QTRY_COMPARE_WITH_TIMEOUT(f.api->deliveryCalls.size(), 2, 15000);
    // The flag clears as soon as the retry fetch starts, before its answer.
    QVERIFY(!f.repo->retryPending());
    f.api->answerDeliveries(deliveries({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, std::nullopt)}));
    QTRY_COMPARE(stream->value()->size(), 1);
    QVERIFY(!f.repo->retryPending());
    // The answer adds no further call.
    QCOMPARE(f.api->deliveryCalls.size(), 2);
}

void TestProductRepository::tooOldNoticeAtMostOncePer90Seconds()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))});
    // 1801 s after the load, the list is too old.
    f.now += 1801 * second;

    const auto first = f.repo->getAllProductsGroupedByMaterialNumberStream({});
    // The read starts the refresh at once, as the second call.
    QCOMPARE(f.api->deliveryCalls.size(), 2);
    f.api->answerDeliveries(DeliveryResult::failure(ApiErrorType::network));
    QTRY_VERIFY(first->value().has_value());
    // After a failed refresh the stream still publishes the old list, and exactly one notice goes
    // out with an empty message, no task and a network error.
    QCOMPARE(ids(*first->value()), QList<QStringList>{{u"C1"_s}}); // the old list, after the notice
    QCOMPARE(f.notices.size(), 1);
    QCOMPARE(f.notices.first().message, QString());
    QCOMPARE(int(f.notices.first().task), int(UserTaskType::none));
    QCOMPARE(int(f.notices.first().error), int(UserApiErrorType::network));

    // 30 s later the grouped read publishes without a new notice.
    f.now += 30 * second;
    const auto second30 = f.repo->getAllProductsGroupedByOrderNumberStream();
    QTRY_VERIFY(second30->value().has_value());
    QCOMPARE(f.notices.size(), 1);

    f.now += 60 * second; // 90 s after the notice: still quiet
    const auto third = f.repo->getAllProductsGroupedByCustomerOrderNumberStream();
    QTRY_VERIFY(third->value().has_value());
    QCOMPARE(f.notices.size(), 1);

    // One more second, 91 s after the notice, and the barcode look-up, erroring on the too-old
    // list, sends the second notice.
    f.now += 1 * second;
    const auto lookUp = launch(f.repo->getStockedByBarcode(QStringLiteral("B1xx"), false));
    QTRY_VERIFY(lookUp->has_value());
    QVERIFY((*lookUp)->isError());
    QCOMPARE(f.notices.size(), 2);
    QCOMPARE(f.api->deliveryCalls.size(), 2); // the retry window holds
}

// After the log-out the program's next repository is asked for the stock before anyone
// has logged in: the fetch finds no session, which is no connection problem to report.
void TestProductRepository::noNoticeWithoutASession()
{
    Fixture f;
    const auto stream = f.repo->getAllProductsGroupedByMaterialNumberStream({});
    QTRY_COMPARE(f.api->deliveryCalls.size(), 1);
    // A missing session ends the fetch as a failure, so the stream gets a value and the data
    // counts as too old.
    f.api->answerDeliveries(DeliveryResult::failure(ApiErrorType::missingAuthData));
    QTRY_VERIFY(stream->value().has_value());
    QVERIFY(f.repo->dataTooOld());
    // No notice goes out, not even from the barcode look-up that reports in other failures.
    QVERIFY(f.notices.isEmpty());
    const auto lookUp = launch(f.repo->getStockedByBarcode(QStringLiteral("B1xx"), false));
    QTRY_VERIFY(lookUp->has_value());
    QVERIFY((*lookUp)->isError());
    QVERIFY(f.notices.isEmpty());
}

void TestProductRepository::groupsInOrderOfFirstKeyNewestFirst()
{
    Fixture f;
    // By date, newest to oldest, the items run D, B, C, A. A and C share order O1 and customer
    // order K1, and D is special gas.
    auto a = delivery(u"A"_s, u"20230101"_s, u"O1"_s, std::nullopt);
    auto b = delivery(u"B"_s, u"20230301"_s, u"O2"_s, std::nullopt);
    auto c = delivery(u"C"_s, u"20230201"_s, u"O1"_s, std::nullopt);
    auto d = delivery(u"D"_s, u"20230401"_s, u"O3"_s, std::nullopt);
    a.customerOrderNumber = QStringLiteral("K1");
    c.customerOrderNumber = QStringLiteral("K1");
    d.materialNumber = QStringLiteral("8950");
    const auto byOrder = f.repo->getAllProductsGroupedByOrderNumberStream();
    const auto byCustomerOrder = f.repo->getAllProductsGroupedByCustomerOrderNumberStream();
    const auto byMaterial = f.repo->getAllProductsGroupedByMaterialNumberStream(
        [](const FullProduct &p) { return p.cylinderNumber() != u"B"; });
    f.api->answerDeliveries(deliveries({a, b, c, d}));

    QTRY_VERIFY(byOrder->value() && byCustomerOrder->value() && byMaterial->value());
    // The list is newest first.
    QCOMPARE(ids(f.repo->fullProducts()), (QStringList{u"D"_s, u"B"_s, u"C"_s, u"A"_s}));
    // Groups come in order of their newest item: O3 with D, O2 with B, then O1 with C before A.
    QCOMPARE(ids(*byOrder->value()), (QList<QStringList>{{u"D"_s}, {u"B"_s}, {u"C"_s, u"A"_s}}));
    // Items without a customer order number share the group "".
    QCOMPARE(ids(*byCustomerOrder->value()), (QList<QStringList>{{u"D"_s, u"B"_s}, {u"C"_s, u"A"_s}}));
    // The "" group key leaves the item's own customer order number absent.
    QCOMPARE(byCustomerOrder->value()->first().first().customerOrderNumber(), std::nullopt);
    // D forms a group alone as 8950; B is filtered out.
    QCOMPARE(ids(*byMaterial->value()), (QList<QStringList>{{u"D"_s}, {u"C"_s, u"A"_s}}));
}

void TestProductRepository::lookUps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("argument");
    // For barcode rows the flag marks text typed by hand; for material rows it passes SG7 as the
    // SG_UNIQUE.
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("found"); // cylinder number, "" for none
    QTest::addColumn<bool>("fetches");

    // "B12" is too short to look up even with the flag, so nothing is fetched.
    QTest::newRow("short code, no fetch") << "barcode"
                                          << "B12" << true << "" << false;
    QTest::newRow("barcode of a stocked cylinder") << "barcode"
                                                   << "B100" << false << "C1" << true;
    // The barcode of the returned cylinder finds nothing.
    QTest::newRow("barcode of a returned cylinder") << "barcode"
                                                    << "B200" << false << "" << true;
    // A cylinder number matches only with the flag set.
    QTest::newRow("cylinder number without the flag") << "barcode"
                                                      << "C300" << false << "" << true;
    QTest::newRow("cylinder number with the flag") << "barcode"
                                                   << "C300" << true << "C300" << true;
    // The special gas 8950 needs its SG_UNIQUE to match, while a plain product finds its newest
    // item C1 whatever SG text is given.
    QTest::newRow("special gas without sgUnique") << "material"
                                                  << "8950" << false << "" << true;
    QTest::newRow("special gas with its sgUnique") << "material"
                                                   << "8950" << true << "C300" << true;
    QTest::newRow("normal product ignores sgUnique") << "material"
                                                     << "102532101" << true << "C1" << true;
    // "102" is too short to fetch.
    QTest::newRow("short material number") << "material"
                                           << "102" << false << "" << false;
    QTest::newRow("unique order id") << "id"
                                     << "B100_C1_20230105" << false << "C1" << true;
    QTest::newRow("unknown unique order id") << "id"
                                             << "nope" << false << "" << true;
}

void TestProductRepository::lookUps()
{
    QFETCH(QString, kind);
    QFETCH(QString, argument);
    QFETCH(bool, flag);
    QFETCH(QString, found);
    QFETCH(bool, fetches);
    Fixture f;
    auto special = delivery(u"C300"_s, u"20230101"_s, u"O3"_s, QStringLiteral("B300"));
    special.materialNumber = QStringLiteral("8950");
    special.SG_UNIQUE = QStringLiteral("SG7");
    // C1 is stocked with B100, C2 is returned with B200, and C300 is a special gas with SG7.
    const QList<DeliveryElement> items{
        delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B100")),
        delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B200"), false), special};

    std::shared_ptr<std::optional<ProductLookupResult>> result;
    if (kind == u"barcode")
        result = launch(f.repo->getStockedByBarcode(argument, flag));
    else if (kind == u"material")
        result = launch(f.repo->getByMaterialNumberAndSgUnique(
            argument, flag ? std::optional<QString>(QStringLiteral("SG7")) : std::nullopt));
    else
        result = launch(f.repo->getProductByUniqueOrderID(argument));

    // Arguments that are too short return before any fetch, so no call is made.
    QCOMPARE(f.api->deliveryCalls.size(), fetches ? 1 : 0);
    if (fetches)
        f.api->answerDeliveries(deliveries(items));
    if (found == u"C300") {
        // Special gases carry their documents: one single look-up.
        QTRY_COMPARE(f.api->docsCalls.size(), 1);
        QCOMPARE(f.api->docsCalls.first().sgUnique, QStringLiteral("SG7"));
        // The result waits for this documents answer and then carries its URL.
        f.api->docsCalls.first().held->release(QelvoDocsResult::ok(coaDocs(u"COA"_s, u"coa-ref"_s)));
    }
    QTRY_VERIFY(result->has_value());
    QVERIFY(!(*result)->isError());
    QCOMPARE((*result)->value ? (*result)->value->cylinderNumber() : QString(), found);
    if (found == u"C300")
        QCOMPARE((*result)->value->certificateOfAnalysisUrl(), std::optional<QString>(u"coa-ref"_s));
    QVERIFY(f.notices.isEmpty());
}

void TestProductRepository::lookUpsAnswerTheErrorWhenTooOld()
{
    Fixture f;
    const auto byMaterial = launch(f.repo->getByMaterialNumberAndSgUnique(QStringLiteral("102532101"), {}));
    f.api->answerDeliveries(DeliveryResult::failure(ApiErrorType::server));
    QTRY_VERIFY(byMaterial->has_value());
    QVERIFY((*byMaterial)->isError());
    QVERIFY(f.notices.isEmpty()); // only the barcode look-up and the grouped streams tell the user
    // The barcode look-up also answers an error on the failed list, and it notifies the user.
    const auto byBarcode = launch(f.repo->getStockedByBarcode(QStringLiteral("B100"), true));
    QTRY_VERIFY(byBarcode->has_value());
    QVERIFY((*byBarcode)->isError());
    QCOMPARE(f.notices.size(), 1);
}

void TestProductRepository::stockedByBarcodeStreamFollowsTheScanOrder()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
            delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2")),
            delivery(u"C3"_s, u"20230103"_s, u"O1"_s, QStringLiteral("B3"), false),
            delivery(u"C4"_s, u"20230102"_s, u"O1"_s, QStringLiteral("B4"))});
    // The result follows the scan order, not the date order, so C4, the oldest, comes first; the
    // flag on C2 lets its cylinder number match.
    const auto stream = f.repo->getManyStockedByBarcodeStream(
        {{u"B4"_s, false}, {u"C1"_s, false}, {u"B3"_s, false}, {u"C2"_s, true}, {u"B1"_s, false}});
    // B3 is returned (not stocked); C1 is no barcode and not typed by hand.
    QCOMPARE(ids(*stream->value()), (QStringList{u"C4"_s, u"C2"_s, u"C1"_s}));
}

void TestProductRepository::statusChangeBothWays()
{
    Fixture f;
    // C1 appears twice with barcode B1, newer under O1 and older under O0, and C2 has no barcode.
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
            delivery(u"C1"_s, u"20220105"_s, u"O0"_s, QStringLiteral("B1")),
            delivery(u"C2"_s, u"20230104"_s, u"O1"_s, std::nullopt)});
    const auto byOrder = f.repo->getAllProductsGroupedByOrderNumberStream();
    QTRY_VERIFY(byOrder->value().has_value());
    // Counts every publish of the grouped stream from here on.
    QSignalSpy republished(byOrder.get(), &RepoStreamBase::valueChanged);

    // The same status sends nothing; neither does an item without barcode.
    auto same = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C1"), BottleStatus::full));
    auto noBarcode = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C2"), BottleStatus::empty));
    auto unknown = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C9"), BottleStatus::empty));
    QTRY_VERIFY(same->has_value() && noBarcode->has_value() && unknown->has_value());
    QVERIFY(f.api->statusCalls.isEmpty());
    QCOMPARE(int((**same)->getBottleStatus()), int(BottleStatus::full));
    // An unknown cylinder ends with an empty result.
    QVERIFY(!unknown->value().has_value());

    // Each step names the status asked for, the filling and in-use flags the call must carry, and
    // the texts the backend answers with.
    const struct {
        BottleStatus status;
        int filling;
        int inUse;
        QString answerFilling;
        QString answerInUse;
    } steps[] = {{BottleStatus::inUse, 1, 1, u"1"_s, u"1"_s},
                 {BottleStatus::empty, 0, 0, u"0"_s, u"0"_s},
                 {BottleStatus::full, 1, 0, u"1"_s, u"0"_s}};
    for (const auto &step : steps) {
        const qsizetype calls = f.api->statusCalls.size();
        auto changed = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C1"), step.status));
        // Each change sends exactly one call, with the barcode and ship-to of the newest C1
        // delivery.
        QCOMPARE(f.api->statusCalls.size(), calls + 1);
        const StatusCall &call = f.api->statusCalls.last();
        QCOMPARE(call.barcode, QStringLiteral("B1"));
        QCOMPARE(call.filling, step.filling);
        QCOMPARE(call.inUse, step.inUse);
        QCOMPARE(call.shipTo, QStringLiteral("4711"));
        call.held->release(BarcodeStatusResult::ok(BarcodeStatusData{step.answerFilling, step.answerInUse}));
        QTRY_VERIFY(changed->has_value());
        // The result takes its status from the backend's answer.
        QCOMPARE(int((**changed)->getBottleStatus()), int(step.status));
        // The newest delivery of the cylinder changed in place, the older one not.
        QCOMPARE(f.repo->fullProducts().size(), 3);
        QCOMPARE(int(f.repo->fullProducts().at(0).getBottleStatus()), int(step.status));
        QCOMPARE(int(f.repo->fullProducts().at(1).getBottleStatus()), int(BottleStatus::full));
        QCOMPARE(int(byOrder->value()->at(0).at(0).getBottleStatus()), int(step.status));
    }
    // Three publishes, one per real change; the calls that changed nothing published nothing.
    QCOMPARE(republished.size(), 3);
    QVERIFY(f.notices.isEmpty());
    // Status changes never refetch the list.
    QCOMPARE(f.api->deliveryCalls.size(), 1);
}

void TestProductRepository::streamsFollowAStatusChange()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
            delivery(u"C2"_s, u"20230104"_s, u"O2"_s, QStringLiteral("B2")),
            delivery(u"C3"_s, u"20230103"_s, u"O1"_s, QStringLiteral("B3"))});
    // A filter on the status itself: the item must leave its group.
    const auto fullOnes = f.repo->getAllProductsGroupedByMaterialNumberStream(
        [](const FullProduct &p) { return p.getBottleStatus() == BottleStatus::full; });
    const auto byOrder = f.repo->getAllProductsGroupedByOrderNumberStream();
    // The single-item streams look items up by their unique order IDs, which are barcode, cylinder
    // number and raw date joined.
    const auto one = f.repo->getProductByUniqueOrderIDStream(QStringLiteral("B3_C3_20230103"));
    const auto other = f.repo->getProductByUniqueOrderIDStream(QStringLiteral("B1_C1_20230105"));
    const auto scanned = f.repo->getManyStockedByBarcodeStream({{u"B3"_s, false}, {u"B1"_s, false}});
    QTRY_VERIFY(fullOnes->value() && byOrder->value());
    QCOMPARE(ids(*fullOnes->value()), (QList<QStringList>{{u"C1"_s, u"C2"_s, u"C3"_s}}));

    auto changed = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C3"), BottleStatus::empty));
    f.api->statusCalls.last().held->release(BarcodeStatusResult::ok(BarcodeStatusData{u"0"_s, u"0"_s}));
    QTRY_VERIFY(changed->has_value());

    // C3 leaves the filtered group once it is empty.
    QCOMPARE(ids(*fullOnes->value()), (QList<QStringList>{{u"C1"_s, u"C2"_s}}));
    // C3 stays in its order group with its new status.
    QCOMPARE(ids(*byOrder->value()), (QList<QStringList>{{u"C1"_s, u"C3"_s}, {u"C2"_s}}));
    QCOMPARE(int(byOrder->value()->at(0).at(1).getBottleStatus()), int(BottleStatus::empty));
    QCOMPARE(int((*one->value())->getBottleStatus()), int(BottleStatus::empty));
    // The unchanged item keeps its record.
    QVERIFY((*other->value())->sameItem(f.repo->fullProducts().at(0)));
    // The scan stream keeps its order and shows C3's new status.
    QCOMPARE(ids(*scanned->value()), (QStringList{u"C3"_s, u"C1"_s}));
    QCOMPARE(int(scanned->value()->at(0).getBottleStatus()), int(BottleStatus::empty));
    // The streams hold what a fresh grouping of the list gives.
    QCOMPARE(ids(*byOrder->value()), ids(ProductLists::groupByOrderNumber(f.repo->fullProducts())));
}

void TestProductRepository::statusChangeFailureIsNotified()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))});
    auto changed = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C1"), BottleStatus::empty));
    // A forbidden answer leaves the item full, in the result and in the list, and sends one notice
    // naming the task.
    f.api->statusCalls.last().held->release(BarcodeStatusResult::failure(ApiErrorType::forbidden));
    QTRY_VERIFY(changed->has_value());
    QCOMPARE(int((**changed)->getBottleStatus()), int(BottleStatus::full));
    QCOMPARE(int(f.repo->fullProducts().first().getBottleStatus()), int(BottleStatus::full));
    QCOMPARE(f.notices.size(), 1);
    QCOMPARE(f.notices.first().message, QStringLiteral("Could not change status. Task Forbidden."));
    QCOMPARE(int(f.notices.first().task), int(UserTaskType::updateBarcodeStatus));
    QCOMPARE(int(f.notices.first().error), int(UserApiErrorType::forbidden));

    // Success without data changes nothing either, and tells nobody.
    auto unchanged = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C1"), BottleStatus::empty));
    f.api->statusCalls.last().held->release(BarcodeStatusResult{std::nullopt, true, ApiErrorType::none, {}});
    QTRY_VERIFY(unchanged->has_value());
    QCOMPARE(int((**unchanged)->getBottleStatus()), int(BottleStatus::full));
    QCOMPARE(f.notices.size(), 1);
}

void TestProductRepository::statusChangeAfterRefetchUpdatesTheCurrentItem()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
            delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2"))});
    // The change starts first and stays pending.
    auto changed = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C2"), BottleStatus::empty));

    // A refresh replaces the list while the change is under way; its answer,
    // made before the change, brings a new delivery too.
    f.now += 901 * second;
    const auto stream = f.repo->allStream();
    // The stale read starts the refresh at once.
    QCOMPARE(f.api->deliveryCalls.size(), 2);
    f.api->answerDeliveries(deliveries({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
                                        delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2")),
                                        delivery(u"C3"_s, u"20230103"_s, u"O1"_s, QStringLiteral("B3"))}));
    // The status answer comes after the refresh answer, yet it must land on C2 of the new list.
    f.api->statusCalls.last().held->release(BarcodeStatusResult::ok(BarcodeStatusData{u"0"_s, u"0"_s}));
    QTRY_VERIFY(changed->has_value());
    QCOMPARE(int((**changed)->getBottleStatus()), int(BottleStatus::empty));
    QTRY_COMPARE(ids(*stream->value()), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));

    // The new list shows C2 emptied and includes C3.
    QCOMPARE(int(stream->value()->at(1).getBottleStatus()), int(BottleStatus::empty));
    QCOMPARE(ids(f.repo->fullProducts()), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
    QCOMPARE(int(f.repo->fullProducts().at(1).getBottleStatus()), int(BottleStatus::empty));
}

void TestProductRepository::statusChangeDuringARefreshOutlivesIt_data()
{
    QTest::addColumn<bool>("answered"); // the change lands after the answer, while it is mapped
    // In the last row a second change, on C1, lands while the answer is mapped again.
    QTest::addColumn<bool>("anotherInTheRemapping");

    QTest::newRow("while the request is in flight") << false << false;
    QTest::newRow("while the answer is mapped") << true << false;
    QTest::newRow("and another while it is mapped again") << true << true;
}

void TestProductRepository::statusChangeDuringARefreshOutlivesIt()
{
    QFETCH(bool, answered);
    QFETCH(bool, anotherInTheRemapping);
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
            delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2"))});
    // A filter on the status: the groups made with the refreshed list must
    // see the change too.
    const ProductRepository::Filter full = [](const FullProduct &p) {
        return p.getBottleStatus() == BottleStatus::full;
    };
    const auto fullOnes = f.repo->getAllProductsGroupedByMaterialNumberStream(full);
    QTRY_VERIFY(fullOnes->value().has_value());
    // The change of C2 starts before the refresh. In the last row a change of C1 to in use starts
    // too, and both stay pending.
    auto emptied = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C2"), BottleStatus::empty));
    std::shared_ptr<std::optional<std::optional<FullProduct>>> inUse;
    if (anotherInTheRemapping)
        inUse = launch(f.repo->setCylinderBottleStatus(QStringLiteral("C1"), BottleStatus::inUse));

    f.now += 901 * second;
    const auto all = f.repo->allStream();
    QCOMPARE(f.api->deliveryCalls.size(), 2);
    // From here, work sent to the pool waits for this hold, so each row can land the status answer
    // before or during the mapping.
    PoolHold pool;
    // The backend answers as it was before the changes, with one more delivery.
    const DeliveryResult answer =
        deliveries({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1")),
                    delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2")),
                    delivery(u"C3"_s, u"20230103"_s, u"O1"_s, QStringLiteral("B3"))});
    if (answered) {
        f.api->answerDeliveries(answer);
        test::runQueued(); // the answer arrives; its mapping waits for the pool
    }
    // The first status call is the change of C2.
    f.api->statusCalls.first().held->release(BarcodeStatusResult::ok(BarcodeStatusData{u"0"_s, u"0"_s}));
    QTRY_VERIFY(emptied->has_value());
    // The current list changes at once.
    QCOMPARE(int(f.repo->fullProducts().at(1).getBottleStatus()), int(BottleStatus::empty));

    // From now on no list may show the emptied cylinder as it was.
    QStringList shownFull;
    QObject listening;
    // Records any later publish of the whole list that shows C2 not empty.
    all->subscribe(&listening, [&shownFull](const FullProductList &products) {
        for (const FullProduct &product : products) {
            if (product.cylinderNumber() == u"C2" && product.getBottleStatus() != BottleStatus::empty)
                shownFull.append(u"all"_s);
        }
    });
    // Records any later group of full items that still holds C2.
    fullOnes->subscribe(&listening, [&shownFull](const FullProductGroups &groups) {
        for (const FullProductList &group : groups) {
            if (ids(group).contains(u"C2"_s))
                shownFull.append(u"grouped"_s);
        }
    });

    // The first row answers only now, after the change has landed.
    if (!answered)
        f.api->answerDeliveries(answer);
    if (anotherInTheRemapping) {
        // The mapping runs, then the pool is held again.
        pool.occupyAfterQueued();
        pool.releaseOne();
        QTRY_COMPARE(pool.started(), 2);
        test::runQueued(); // the mapped answer arrives and is prepared again with the first change
        f.api->statusCalls.last().held->release(
            BarcodeStatusResult::ok(BarcodeStatusData{u"1"_s, u"1"_s}));
        QTRY_VERIFY(inUse->has_value());
        QCOMPARE(int(f.repo->fullProducts().at(0).getBottleStatus()), int(BottleStatus::inUse));
    }
    // Lets the remaining mapping finish.
    pool.releaseAll();
    QTRY_COMPARE(ids(*all->value()), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));

    // C1 shows in use only when the second change landed, and C3 is full as answered.
    QCOMPARE(int(all->value()->at(0).getBottleStatus()),
             int(anotherInTheRemapping ? BottleStatus::inUse : BottleStatus::full));
    QCOMPARE(int(all->value()->at(1).getBottleStatus()), int(BottleStatus::empty));
    QCOMPARE(int(all->value()->at(2).getBottleStatus()), int(BottleStatus::full));
    QCOMPARE(ids(f.repo->fullProducts()), ids(*all->value()));
    // The filtered stream must equal a fresh grouping of the final list with the same filter.
    QCOMPARE(ids(*fullOnes->value()),
             ids(ProductLists::groupBy(f.repo->fullProducts(), &ProductLists::materialNumberKey, full)));
    // No publish after the change showed C2 as full.
    QCOMPARE(shownFull, QStringList());
}

void TestProductRepository::clearEmptiesAndDropsTheRunningFetch()
{
    Fixture f;
    f.load({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))});
    const auto all = f.repo->allStream();
    const auto grouped = f.repo->getAllProductsGroupedByOrderNumberStream();
    QTRY_VERIFY(grouped->value().has_value());

    // A refresh is under way when the user logs out.
    f.now += 901 * second;
    // The stale read starts a refresh as the second call.
    const auto trigger = f.repo->allStream();
    QCOMPARE(f.api->deliveryCalls.size(), 2);
    f.repo->clear();
    // clear empties every stream at once and marks the data too old.
    QVERIFY(all->value()->isEmpty());
    QVERIFY(grouped->value()->isEmpty());
    QVERIFY(f.repo->dataTooOld());
    f.api->answerDeliveries(deliveries({delivery(u"C9"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B9"))}));
    // The answer to the dropped fetch changes nothing and leaves no retry pending.
    test::runQueued(); // the dropped answer arrives
    QVERIFY(f.repo->fullProducts().isEmpty());
    QVERIFY(!f.repo->retryPending());

    // The next read fetches anew.
    const auto after = f.repo->allStream();
    // The next read fetches anew, as the third call.
    QCOMPARE(f.api->deliveryCalls.size(), 3);
    f.api->answerDeliveries(deliveries({delivery(u"C5"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B5"))}));
    QTRY_COMPARE(ids(*after->value()), QStringList{u"C5"_s});
    // The grouped stream made before the clear follows the new list.
    QCOMPARE(ids(*grouped->value()), QList<QStringList>{{u"C5"_s}});
}

void TestProductRepository::disposeStopsFetching()
{
    Fixture f;
    const auto all = f.repo->allStream();
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    // After dispose the running fetch's answer is ignored, and the list stays empty.
    f.repo->dispose();
    f.api->answerDeliveries(deliveries({delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"))}));
    test::runQueued();
    QVERIFY(all->value()->isEmpty());
    // Even 5000 s later no read fetches: the look-up ends without a call, and the new grouped
    // stream never gets a value.
    f.now += 5000 * second;
    const auto later = f.repo->getAllProductsGroupedByOrderNumberStream();
    const auto lookUp = launch(f.repo->getProductByUniqueOrderID(QStringLiteral("B1_C1_20230105")));
    QTRY_VERIFY(lookUp->has_value());
    QCOMPARE(f.api->deliveryCalls.size(), 1);
    QVERIFY(!later->value().has_value());
}

void TestProductRepository::readersEndWhenTheRepositoryGoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("waitsForDocuments"); // else for the fetch

    QTest::newRow("barcode, fetch") << "barcode" << false;
    QTest::newRow("material number, fetch") << "material" << false;
    QTest::newRow("unique order id, fetch") << "id" << false;
    QTest::newRow("barcode, documents") << "barcode" << true;
    QTest::newRow("unique order id, documents") << "id" << true;
}

void TestProductRepository::readersEndWhenTheRepositoryGoes()
{
    QFETCH(QString, kind);
    QFETCH(bool, waitsForDocuments);
    Fixture f;
    // In the documents rows, the special-gas item is loaded first, so the look-up finds it and
    // waits on its one documents call. The other rows start a fetch that is never answered.
    if (waitsForDocuments) {
        auto special = delivery(u"C300"_s, u"20230101"_s, u"O3"_s, QStringLiteral("B300"));
        special.materialNumber = QStringLiteral("8950");
        special.SG_UNIQUE = QStringLiteral("SG7");
        f.load({special});
    }
    std::shared_ptr<std::optional<ProductLookupResult>> result;
    if (kind == u"barcode")
        result = launch(f.repo->getStockedByBarcode(QStringLiteral("B300"), false));
    else if (kind == u"material")
        result = launch(f.repo->getByMaterialNumberAndSgUnique(QStringLiteral("8950"), u"SG7"_s));
    else
        result = launch(f.repo->getProductByUniqueOrderID(QStringLiteral("B300_C300_20230101")));
    if (waitsForDocuments)
        QTRY_COMPARE(f.api->docsCalls.size(), 1);
    else
        QCOMPARE(f.api->deliveryCalls.size(), 1);
    // Queued work runs, yet the reader still waits.
    test::runQueued();
    QVERIFY(!result->has_value());

    f.repo.reset();
    if (!waitsForDocuments) {
        // The reader ends with the repository, not when the backend answers at last.
        QTRY_VERIFY(result->has_value());
        // It ends with no error and no product, while the delivery call stays pending.
        QVERIFY(!(*result)->isError());
        QVERIFY(!(*result)->value);
        QVERIFY(!f.api->deliveryCalls.first()->released());
    }
    // Nothing that still waits for an answer keeps the backend alive; when it
    // goes, its calls fail and the waiting ends.
    const std::weak_ptr<FakeRepositoryApi> backend = f.api;
    f.documents.reset();
    f.api.reset();
    QVERIFY(backend.expired());
    // Once the backend is gone, every waiting reader ends.
    QTRY_VERIFY(result->has_value());
    if (waitsForDocuments)
        QCOMPARE((*result)->value->cylinderNumber(), QStringLiteral("C300"));
}

void TestProductRepository::documentsJoinIntoTheLists()
{
    Fixture f;
    auto special = delivery(u"C1"_s, u"20230105"_s, u"O1"_s, QStringLiteral("B1"));
    special.materialNumber = QStringLiteral("8950");
    special.SG_UNIQUE = QStringLiteral("SG1");
    f.load({special, delivery(u"C2"_s, u"20230104"_s, u"O1"_s, QStringLiteral("B2"))});
    // After the load, one batch request lists the material and SG text of each item, newest item
    // first.
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    QCOMPARE(f.api->batchCalls.first().identifiers,
             (QList<QelvoDocsIdentifier>{{u"8950"_s, u"SG1"_s}, {u"102532101"_s, u""_s}}));
    const auto all = f.repo->allStream();
    QSignalSpy republished(all.get(), &RepoStreamBase::valueChanged);
    // The batch answers only for 102532101.
    f.api->answerBatch(QelvoDocsBatchResult::ok(
        {QelvoDocsDataWithIdentifier{{u"102532101"_s, u""_s}, sdsDocs(u"SDS"_s, u"sds-ref"_s)}}));
    // The answer brings exactly one publish.
    QTRY_COMPARE(republished.size(), 1);
    QCOMPARE(all->value()->at(0).safetyDataSheetUrl(), std::nullopt); // a placeholder
    QCOMPARE(all->value()->at(1).safetyDataSheetUrl(), std::optional<QString>(u"sds-ref"_s));
}

KESTRIO_TEST_GUILESS_MAIN(TestProductRepository)
#include "tst_product_repository.moc"
