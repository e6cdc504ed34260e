/*
 * Checks OrderHistoryActions against a ProductRepository backed by a FakeRepositoryApi, whose
 * deliveries request stays open until the test answers it. ActionsFixture puts that repository and
 * the order history notifier into a ProviderContainer, and the actions find them there. One test
 * starts two look-ups before the answer arrives and expects only the later one to yield a product.
 * The other expects the side column's product notifier to take on the tapped item.
 */
#include "order_history_fixture.h"
#include "repo/fake_repository_api.h"

#include "order_history/controller/order_history_actions.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

namespace {

// The cylinder number doubles as the bar code. idOf passes the same element to generateOrderID, so
// an id points at exactly the delivery with that cylinder.
DeliveryElement element(const QString &cylinder)
{
    DeliveryElement e;
    e.materialNumber = QStringLiteral("102532101");
    e.shipTo = QStringLiteral("A");
    e.deliveryDate = QStringLiteral("20230101");
    e.cylinderNumber = cylinder;
    e.orderNumber = QStringLiteral("O1");
    e.deliverNoteNumber = QStringLiteral("N");
    e.barCode = cylinder;
    return e;
}

// Actions over a repository whose deliveries fetch waits for the test.
struct ActionsFixture {
    ProviderContainer container;
    std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
    std::shared_ptr<ProductRepository> repository;
    HistoryFixture history;
    OrderHistoryActions actions{container};

    ActionsFixture()
    {
        auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
        repository = std::make_shared<ProductRepository>(
            api, documents, [](const QString &, UserTaskType, UserApiErrorType) {},
            RepositoryTiming::products());
        // The overrides make the actions use this repository and this notifier instead of the
        // providers' own values.
        container.overrideWithValue(productRepositoryProvider, repository);
        container.overrideWithValue(orderHistoryNotifierProvider, history.notifier);
    }

    QString idOf(const QString &cylinder) const { return RepoProduct::generateOrderID(element(cylinder)); }
};

} // namespace

class TestOrderHistoryActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void aLookUpThatEndsAfterANewerTapIsDropped();
    void sideColumnShowsTheTappedItem();
};

void TestOrderHistoryActions::aLookUpThatEndsAfterANewerTapIsDropped()
{
    ActionsFixture f;
    // The outer optional tells whether the task has finished; the inner one tells whether it
    // produced a product.
    std::optional<std::optional<FullProduct>> first;
    std::optional<std::optional<FullProduct>> second;
    const auto record = [](QCoro::Task<std::optional<FullProduct>> task,
                           std::optional<std::optional<FullProduct>> &into) -> QCoro::Task<> {
        into = co_await std::move(task);
    };
    startDetached(record(f.actions.lookUpForPage(f.idOf(u"C1"_qs)), first), u"first tap"_qs);
    startDetached(record(f.actions.lookUpForPage(f.idOf(u"C2"_qs)), second), u"second tap"_qs);
    // The answer can only be given once the fetch has been requested, hence the wait.
    QTRY_VERIFY(!f.api->deliveryCalls.isEmpty());
    f.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{element(u"C1"_qs), element(u"C2"_qs)}}));
    QTRY_VERIFY(first && second);
    // The first tap finishes after the second tap started, so it must yield no product.
    QVERIFY(!*first);
    QVERIFY(*second);
    QCOMPARE((*second)->cylinderNumber(), u"C2"_qs);
}

void TestOrderHistoryActions::sideColumnShowsTheTappedItem()
{
    ActionsFixture f;
    f.history.emit();
    // The side column watches the product while it is shown.
    QObject column;
    // Watching with column as owner keeps the product notifier alive while the action runs, so the
    // tapped item can land in it.
    const auto product = f.container.watch(productInformationNotifierProvider, &column,
                                           [](const std::shared_ptr<ProductInfomationNotifier> &) {});
    startDetached(f.actions.showInSideColumn(f.idOf(u"C2"_qs)), u"tap"_qs);
    QTRY_VERIFY(!f.api->deliveryCalls.isEmpty());
    f.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{element(u"C1"_qs), element(u"C2"_qs)}}));
    QTRY_VERIFY(product->state().has_value());
    QCOMPARE(product->state()->cylinderNumber(), u"C2"_qs);
}

KESTRIO_TEST_GUILESS_MAIN(TestOrderHistoryActions)
#include "tst_order_history_actions.moc"
