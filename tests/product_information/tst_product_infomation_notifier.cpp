/*
 * Tests that ProductInfomationNotifier keeps the product a user chose in step with fresh delivery
 * data from a ProductRepository. The Fixture builds the repository over FakeRepositoryApi and
 * gives it a clock the test owns. Its deliver() ages the data, starts a fetch through allStream(),
 * answers the held call and waits until the data is fresh. Each test delivers once, sets up a
 * notifier with init() and sometimes setProduct(), then delivers again with a changed filling
 * status. It then checks the notifier's state(), its changed signal and its choices() count.
 */
#include "product_information/notifier/product_infomation_notifier.h"
#include "repo/fake_repository_api.h"
#include "repo/model/repo_product.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "support/registered_test.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

namespace {

// One second on the fixture clock, so deliver() moves the clock by an hour with 3600 * kSecond.
constexpr qint64 kSecond = 1000;

// Only cylinder, date, order number, barcode and filling status vary between test deliveries, so
// two elements can share a cylinder and barcode yet stay separate. In these tests a filling status
// of "1" ends as BottleStatus::full and "0" as BottleStatus::empty.
DeliveryElement delivery(QString cylinder, QString date, QString orderNumber, QString barcode,
                         QString filling)
{
    DeliveryElement e;
    e.materialNumber = QStringLiteral("102532101");
    e.shipTo = QStringLiteral("4711");
    e.deliveryDate = std::move(date);
    e.cylinderNumber = std::move(cylinder);
    e.orderNumber = std::move(orderNumber);
    e.deliverNoteNumber = QStringLiteral("N");
    e.barCode = std::move(barcode);
    e.direction = true;
    e.cylinderFillingStatus = std::move(filling);
    e.cylinderInUseStatus = QStringLiteral("0");
    return e;
}

// A repository on a fake backend whose clock the test moves.
struct Fixture {
    // The clock starts far from zero and only deliver() moves it, always forward.
    qint64 now = 1'000'000 * kSecond;
    std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
    std::shared_ptr<ProductRepository> repo;

    Fixture()
    {
        auto docsTiming = RepositoryTiming::documents();
        // Both repositories read the same fixture clock through lambdas that capture this, so a
        // Fixture must stay where it was built.
        docsTiming.now = [this] { return now; };
        auto timing = RepositoryTiming::products();
        timing.now = [this] { return now; };
        // The user-error callback ignores every report.
        repo = std::make_shared<ProductRepository>(
            api, std::make_shared<DocumentsRepository>(api, docsTiming),
            [](const QString &, UserTaskType, UserApiErrorType) {}, timing);
    }

    // Lets the calls still held finish, so that nothing waits for ever.
    ~Fixture()
    {
        // Each delivery or batch call still held is failed with a network error, and
        // processEvents() lets those answers arrive before api and repo are destroyed.
        for (const auto &call : std::as_const(api->deliveryCalls)) {
            if (!call->released())
                call->release(DeliveryResult::failure(ApiErrorType::network));
        }
        for (const BatchCall &call : std::as_const(api->batchCalls)) {
            if (!call.held->released())
                call.held->release(QelvoDocsBatchResult::failure(ApiErrorType::network));
        }
        QCoreApplication::processEvents();
    }

    // Fetches again (the data being old) and answers with the elements.
    void deliver(QList<DeliveryElement> elements)
    {
        // Counting the calls first lets the check below demand exactly one new fetch.
        const qsizetype before = api->deliveryCalls.size();
        now += 3600 * kSecond;
        // The stream is held in a local until deliver() returns.
        const auto stream = repo->allStream();
        QTRY_COMPARE(api->deliveryCalls.size(), before + 1);
        api->answerDeliveries(DeliveryResult::ok(DeliveryData{std::move(elements)}));
        // Waits until the repository has taken in the answer, so fullProducts() reflects the new
        // elements when deliver() returns.
        QTRY_VERIFY(!repo->dataTooOld());
    }
};

} // namespace

class TestProductInfomationNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The same cylinder delivered twice, in two orders: the choice stays on
    // the delivery the user chose and takes on its new status, whichever of
    // the two comes last in the lists.
    void choiceFollowsItsOwnDelivery_data()
    {
        QTest::addColumn<int>("chosenIndex");
        QTest::newRow("first delivery") << 0;
        QTest::newRow("second delivery") << 1;
    }

    // Runs once per row, with chosenIndex picking which of the two C1 deliveries the user chose.
    void choiceFollowsItsOwnDelivery()
    {
        QFETCH(int, chosenIndex);
        // lists(changed) builds two C1 deliveries with the same barcode but different dates and
        // orders, plus one C2. With changed set, only the chosen element goes to filling "0". For
        // example, chosenIndex 1 empties the O2 delivery while the O1 one stays full.
        const auto lists = [chosenIndex](bool changed) {
            QList<DeliveryElement> elements{
                delivery(QStringLiteral("C1"), QStringLiteral("20230105"), QStringLiteral("O1"),
                         QStringLiteral("B1"), QStringLiteral("1")),
                delivery(QStringLiteral("C1"), QStringLiteral("20230301"), QStringLiteral("O2"),
                         QStringLiteral("B1"), QStringLiteral("1")),
                delivery(QStringLiteral("C2"), QStringLiteral("20230105"), QStringLiteral("O1"),
                         QStringLiteral("B2"), QStringLiteral("1"))};
            if (changed)
                elements[chosenIndex].cylinderFillingStatus = QStringLiteral("0");
            return elements;
        };
        Fixture f;
        const QList<DeliveryElement> before = lists(false);
        f.deliver(before);
        // The chosen product is found among fullProducts() by the order id of the chosen element,
        // so the test fails early if the repository did not keep the two C1 deliveries apart.
        const QString chosenId = RepoProduct::generateOrderID(before.at(chosenIndex));
        const auto found =
            std::find_if(f.repo->fullProducts().cbegin(), f.repo->fullProducts().cend(),
                         [&chosenId](const FullProduct &p) { return p.uniqueOrderID() == chosenId; });
        QVERIFY(found != f.repo->fullProducts().cend());

        // init() comes before setProduct(). choices() and the spy are taken only after the choice,
        // so only what the second delivery causes is counted.
        ProductInfomationNotifier notifier(f.repo);
        notifier.init();
        notifier.setProduct(*found);
        const quint64 choices = notifier.choices();
        QSignalSpy changes(&notifier, &NotifierBase::changed);

        f.deliver(lists(true));
        // At least one change is enough, since the redelivery may notify more than once.
        QTRY_VERIFY(changes.count() >= 1);
        QVERIFY(notifier.state());
        QCOMPARE(notifier.state()->uniqueOrderID(), chosenId);
        QVERIFY(notifier.state()->getBottleStatus() == BottleStatus::empty);
        // Nobody chose it again: a screen reader hears nothing of the fresher copy.
        QCOMPARE(notifier.choices(), choices);
    }

    // A notifier that was never given a product still has no state after new data arrives.
    void nothingChosenStaysNothing()
    {
        Fixture f;
        f.deliver({delivery(QStringLiteral("C1"), QStringLiteral("20230105"), QStringLiteral("O1"),
                            QStringLiteral("B1"), QStringLiteral("1"))});
        ProductInfomationNotifier notifier(f.repo);
        notifier.init();
        f.deliver({delivery(QStringLiteral("C1"), QStringLiteral("20230105"), QStringLiteral("O1"),
                            QStringLiteral("B1"), QStringLiteral("0"))});
        QCOMPARE(notifier.state().has_value(), false);
    }

    // After dispose(), new data neither emits changed nor replaces the stored product, which keeps
    // its full status.
    void disposedNotifierIsNotWritten()
    {
        Fixture f;
        f.deliver({delivery(QStringLiteral("C1"), QStringLiteral("20230105"), QStringLiteral("O1"),
                            QStringLiteral("B1"), QStringLiteral("1"))});
        ProductInfomationNotifier notifier(f.repo);
        notifier.init();
        notifier.setProduct(f.repo->fullProducts().at(0));
        notifier.dispose();
        QSignalSpy changes(&notifier, &NotifierBase::changed);
        f.deliver({delivery(QStringLiteral("C1"), QStringLiteral("20230105"), QStringLiteral("O1"),
                            QStringLiteral("B1"), QStringLiteral("0"))});
        QCOMPARE(changes.count(), 0);
        QVERIFY(notifier.state()->getBottleStatus() == BottleStatus::full);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestProductInfomationNotifier)
#include "tst_product_infomation_notifier.moc"
