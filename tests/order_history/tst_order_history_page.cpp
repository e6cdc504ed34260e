#include "order_history_fixture.h"
#include "repo/fake_repository_api.h"

#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "order_history/widgets/product_request_item.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "support/registered_test.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/navigator.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

using Kind = OrderHistoryRowsModel::Kind;

class TestOrderHistoryPage : public QObject {
    Q_OBJECT

private:
    struct PageFixture {
        ProviderContainer container;
        std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
        HistoryFixture history;
        Navigator *navigator = nullptr;
        StatefulOrderHistoryPage *page = nullptr;

        PageFixture()
        {
            auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
            auto repository = std::make_shared<ProductRepository>(
                api, documents, [](const QString &, UserTaskType, UserApiErrorType) {},
                RepositoryTiming::products());
            container.overrideWithValue(productRepositoryProvider, repository);
            container.overrideWithValue(orderHistoryNotifierProvider, history.notifier);
            page = new StatefulOrderHistoryPage(container);
            // No page layout around it: the narrow layout.
            navigator = new Navigator(page);
            navigator->resize(480, 800);
            navigator->show();
        }
        ~PageFixture() { delete navigator; }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void loadingShowsTheRequestBlockAndTheListFollowsTheState();
    void typingFiltersButFocusingTheFieldDoesNot();
    void aTapInTheNarrowLayoutOpensTheProductPage();
};

void TestOrderHistoryPage::loadingShowsTheRequestBlockAndTheListFollowsTheState()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    OrderHistoryRowsModel *model = f.page->rowsModel();
    QVERIFY(model->rowAt(1).kind == Kind::loading);
    QVERIFY(f.page->list()->indexWidget(model->index(1)) != nullptr);
    QVERIFY(f.page->list()->indexWidget(model->index(model->productRequestRow())) != nullptr);
    // Without the cards' gap the mark moves up a row and is placed there.
    f.history.notifier->toggleView();
    QVERIFY(f.page->list()->indexWidget(model->index(0)) != nullptr);
    f.history.notifier->toggleView();

    f.history.emit();
    QVERIFY(model->rowAt(1).kind == Kind::itemCard);
    f.history.notifier->toggleView();
    QVERIFY(model->rowAt(0).kind == Kind::itemRow);
    QVERIFY(f.page->productRequest()->viewType() == OrderHistoryViewType::list);
    QVERIFY(f.page->list()->indexWidget(model->index(model->productRequestRow()))
            == f.page->productRequest());
    // The request text lives in the notifier and survives the new block.
    f.page->productRequest()->field()->setFocus();
    QTest::keyClicks(f.page->productRequest()->field(), u"Argon 6.0"_qs);
    QCOMPARE(f.history.notifier->productRequestController().text(), u"Argon 6.0"_qs);
    f.history.notifier->toggleView();
    QCOMPARE(f.page->productRequest()->field()->text(), u"Argon 6.0"_qs);
}

void TestOrderHistoryPage::typingFiltersButFocusingTheFieldDoesNot()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    f.history.notifier->setSortType(OrderHistorySortType::orderAsc);
    f.history.emit();
    f.history.notifier->toggleExpanded(u"ORD-B2"_qs);
    InputField *field = f.page->searchBar()->field();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QVERIFY(f.history.state().orderHistory->at(2).expanded);
    QTest::keyClicks(field, u"b2"_qs);
    QCOMPARE(f.history.notifier->searchController().text(), u"b2"_qs);
    QCOMPARE(f.history.state().orderHistory->size(), 1);
}

void TestOrderHistoryPage::aTapInTheNarrowLayoutOpensTheProductPage()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    DeliveryElement e;
    e.materialNumber = u"102532101"_qs;
    e.materialName = u"Argon"_qs;
    e.shipTo = u"A"_qs;
    e.deliveryDate = u"20230101"_qs;
    e.cylinderNumber = u"C1"_qs;
    e.orderNumber = u"O1"_qs;
    e.deliverNoteNumber = u"N"_qs;
    const QString id = RepoProduct::generateOrderID(e);
    f.history.notifier->toggleView();
    f.history.emit({{FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(e, id), std::nullopt)}});

    OrderHistoryListView *list = f.page->list();
    const QModelIndex first = f.page->rowsModel()->index(0);
    const QRect body =
        list->rowDelegate()->partRect(list->visualRect(first), first, OrderHistoryRowDelegate::Part::body);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, body.center());
    QTRY_VERIFY(!f.api->deliveryCalls.isEmpty());
    f.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{e}}));
    QTRY_COMPARE(f.navigator->depth(), 2);
    // The narrow layout marks nothing.
    QVERIFY(!f.history.state().orderHistoryProducts->at(0).selected);
}

KESTRIO_TEST_MAIN(TestOrderHistoryPage)
#include "tst_order_history_page.moc"
