/*
 * Runs the order history page as real widgets against a notifier from HistoryFixture and a fake
 * repository API. It checks the rows the list view and its model show, where keyboard focus goes,
 * and which delivery calls a click starts. PageFixture registers the fixture's notifier and a
 * product repository over the fake API in a ProviderContainer, builds the page from it, and shows
 * it. It uses a bare navigator for the narrow layout, or a layout state around a page layout when
 * a width is given, which adds a side column. Tests emit data and call notifier methods directly,
 * drive the widgets with QTest clicks and keys, and answer the fake API's delivery calls by hand.
 */
#include "order_history_fixture.h"
#include "repo/fake_repository_api.h"

#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "order_history/widgets/product_request_item.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/state/provider_container.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/product_information_card.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/focus_in_view_filter.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

using Kind = OrderHistoryRowsModel::Kind;

class TestOrderHistoryPage : public QObject {
    Q_OBJECT

private:
    // Owns the container, the fake API and the history for one test, and the top widget that shows
    // the page.
    struct PageFixture {
        ProviderContainer container;
        // The fake API is shared by the documents and product repositories, so tests can read its
        // deliveryCalls and answer them.
        std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
        HistoryFixture history;
        Navigator *navigator = nullptr;
        StatefulOrderHistoryPage *page = nullptr;

        // Narrow unless a width is given: a page layout around the page then shows the side
        // column where the width has room for it.
        explicit PageFixture(int width = 0)
        {
            auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
            auto repository = std::make_shared<ProductRepository>(
                api, documents, [](const QString &, UserTaskType, UserApiErrorType) {},
                RepositoryTiming::products());
            // Both providers are overridden before the page is constructed from the container.
            container.overrideWithValue(productRepositoryProvider, repository);
            container.overrideWithValue(orderHistoryNotifierProvider, history.notifier);
            page = new StatefulOrderHistoryPage(container);
            if (width == 0) {
                // No page layout around it: the narrow layout.
                navigator = new Navigator(page);
                window = navigator;
                // A 480 by 800 window gives the narrow layout.
                window->resize(480, 800);
            } else {
                auto *state = new LayoutState;
                navigator = new Navigator(new PageLayout(page));
                // The navigator wraps a PageLayout around the page and is set as the layout
                // state's content, which becomes the window.
                state->setContent(navigator);
                window = state;
                window->resize(width, 800);
            }
            window->show();
        }
        // Deleting the top widget in the destructor body runs before the declared members,
        // including history and container, are destroyed.
        ~PageFixture() { delete window; }
        // Although declared after the constructor, window receives its nullptr default before the
        // constructor body runs, like every member initializer.
        QWidget *window = nullptr;
    };

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Animations are switched off so that geometry and scroll positions can be checked without
        // waiting for transitions.
        AnimationSettings::setEnabled(false);
        test::applyProgramTheme();
        FocusInViewFilter::install(*qApp);
    }

    void loadingShowsTheRequestBlockAndTheListFollowsTheState();
    void typingFiltersButFocusingTheFieldDoesNot();
    void aTapInTheNarrowLayoutOpensTheProductPage();
    void keyboardComesBackToTheChosenCard();
};

void TestOrderHistoryPage::loadingShowsTheRequestBlockAndTheListFollowsTheState()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    OrderHistoryRowsModel *model = f.page->rowsModel();
    // Before data arrives, row 0 is the top gap and row 1 the loading mark. Both the loading row
    // and the product request row carry index widgets.
    QVERIFY(model->rowAt(1).kind == Kind::loading);
    QVERIFY(f.page->list()->indexWidget(model->index(1)) != nullptr);
    QVERIFY(f.page->list()->indexWidget(model->index(model->productRequestRow())) != nullptr);
    // Without the cards' gap the mark moves up a row and is placed there.
    f.history.notifier->toggleView();
    // In list view there is no gap row, so the loading widget sits at row 0.
    QVERIFY(f.page->list()->indexWidget(model->index(0)) != nullptr);
    f.history.notifier->toggleView();

    f.history.emit();
    // After the emission the first item card takes row 1.
    QVERIFY(model->rowAt(1).kind == Kind::itemCard);
    f.history.notifier->toggleView();
    // In list view the first item row is row 0, and the request block is rebuilt with the list
    // view type and placed on its row.
    QVERIFY(model->rowAt(0).kind == Kind::itemRow);
    QVERIFY(f.page->productRequest()->viewType() == OrderHistoryViewType::list);
    QVERIFY(f.page->list()->indexWidget(model->index(model->productRequestRow()))
            == f.page->productRequest());
    // The request text lives in the notifier and survives the new block.
    f.page->productRequest()->field()->setFocus();
    QTest::keyClicks(f.page->productRequest()->field(), u"Argon 6.0"_qs);
    // Typed text lands in the notifier's productRequestController, so the next toggleView, which
    // builds a new block, shows the same text.
    QCOMPARE(f.history.notifier->productRequestController().text(), u"Argon 6.0"_qs);
    f.history.notifier->toggleView();
    QCOMPARE(f.page->productRequest()->field()->text(), u"Argon 6.0"_qs);
}

void TestOrderHistoryPage::typingFiltersButFocusingTheFieldDoesNot()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    // Under orderAsc the shown orders are "", po-10, PO-2, PO-9, so ORD-B2 (PO-2) sits at index 2,
    // the one checked below.
    f.history.notifier->setSortType(OrderHistorySortType::orderAsc);
    f.history.emit();
    f.history.notifier->toggleExpanded(u"ORD-B2"_qs);
    InputField *field = f.page->searchBar()->field();
    // A click and the End key change no text, so the expansion must survive; only typed characters
    // refilter.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QVERIFY(f.history.state().orderHistory->at(2).expanded);
    QTest::keyClicks(field, u"b2"_qs);
    QCOMPARE(f.history.notifier->searchController().text(), u"b2"_qs);
    // "b2" matches only ORD-B2, by its order number, leaving one order.
    QCOMPARE(f.history.state().orderHistory->size(), 1);
}

void TestOrderHistoryPage::aTapInTheNarrowLayoutOpensTheProductPage()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.navigator));
    // One delivery element; its generated order id names the single item shown.
    DeliveryElement e;
    e.materialNumber = u"102532101"_qs;
    e.materialName = u"Argon"_qs;
    e.shipTo = u"A"_qs;
    e.deliveryDate = u"20230101"_qs;
    e.cylinderNumber = u"C1"_qs;
    e.orderNumber = u"O1"_qs;
    e.deliverNoteNumber = u"N"_qs;
    const QString id = RepoProduct::generateOrderID(e);
    // Switching to list view before the emission gives the row layout that the body click below
    // targets.
    f.history.notifier->toggleView();
    f.history.emit({{FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(e, id), std::nullopt)}});

    OrderHistoryListView *list = f.page->list();
    const QModelIndex first = f.page->rowsModel()->index(0);
    // partRect locates the body part of the first row, so the click lands on the item itself
    // rather than on another part of the row.
    const QRect body =
        list->rowDelegate()->partRect(list->visualRect(first), first, OrderHistoryRowDelegate::Part::body);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, body.center());
    // The click makes the product repository ask the fake API for deliveries. Answering lets the
    // product page be pushed, which raises the navigator depth to 2.
    QTRY_VERIFY(!f.api->deliveryCalls.isEmpty());
    f.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{e}}));
    QTRY_COMPARE(f.navigator->depth(), 2);
    // The narrow layout marks nothing.
    QVERIFY(!f.history.state().orderHistoryProducts->at(0).selected);
}

// The card the side column shows is the card the keyboard is on: Tab leaves the list for
// the request form at its end, and Shift+Tab comes back to the chosen card, in view, not
// to a card that happens to be in view there. So does a narrowed window that hands the
// side column's keys to the list.
void TestOrderHistoryPage::keyboardComesBackToTheChosenCard()
{
    // 1300 pixels wide gives the layout with the side column.
    PageFixture f(1300);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    // Deliveries the repository knows too: the side column shows its own record of one.
    FullProductGroups orders;
    QList<DeliveryElement> elements;
    QStringList ids;
    // Thirty one-item orders with distinct order and cylinder numbers, enough rows for the list to
    // scroll the chosen card out of view.
    for (int i = 0; i < 30; ++i) {
        const QString n = QString::number(i);
        DeliveryElement e;
        e.materialNumber = u"102532101"_qs;
        e.materialName = u"Argon"_qs;
        e.shipTo = u"A"_qs;
        e.deliveryDate = u"20230101"_qs;
        e.cylinderNumber = u"C"_qs + n;
        e.orderNumber = u"ORD-"_qs + n;
        e.customerOrderNumber = u"PO-"_qs + n;
        e.deliverNoteNumber = u"N"_qs;
        e.direction = true;
        ids.append(RepoProduct::generateOrderID(e));
        elements.append(e);
        orders.append(
            {FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(e, ids.last()), std::nullopt)});
    }
    f.history.emit(orders);
    OrderHistoryListView *list = f.page->list();
    const auto selected = [&f] {
        for (const OrderHistoryItem &item : *f.history.state().orderHistoryProducts) {
            if (item.selected)
                return item.uniqueOrderId;
        }
        return QString();
    };
    // The second card's body, chosen with a click.
    QModelIndex card;
    // Rows are found by UniqueOrderIdRole because a card's row index depends on sort and view.
    for (int row = 0; row < f.page->rowsModel()->rowCount() && !card.isValid(); ++row) {
        const QModelIndex index = f.page->rowsModel()->index(row);
        if (index.data(OrderHistoryRowsModel::UniqueOrderIdRole).toString() == ids.at(1))
            card = index;
    }
    QVERIFY(card.isValid());
    const QRect body =
        list->rowDelegate()->partRect(list->visualRect(card), card, OrderHistoryRowDelegate::Part::body);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, body.center());
    QTRY_COMPARE(selected(), ids.at(1));
    QTRY_VERIFY(!f.api->deliveryCalls.isEmpty());
    // The answer carries all thirty elements, so the side column can find its own record of the
    // chosen one.
    f.api->answerDeliveries(DeliveryResult::ok(DeliveryData{elements}));
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex(), card);

    // Tab leaves the list for the request form at its end, which scrolls the chosen card out of
    // view.
    QTest::keyClick(list, Qt::Key_Tab);
    QTRY_VERIFY(f.page->productRequest()->isAncestorOf(QApplication::focusWidget()));
    QTRY_VERIFY(!list->viewport()->rect().intersects(list->visualRect(card)));
    // Shift+Tab must return focus to the chosen card and scroll it back into view, rather than
    // land on whichever card is in view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex(), card);
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(card)));
    QCOMPARE(selected(), ids.at(1));

    auto *builder = f.page->findChild<PageLayoutBuilder *>();
    QVERIFY(builder && builder->sideChild());
    ProductInformationCard *information = nullptr;
    // The side column's product information card appears once the delivery answer has been
    // handled, so it is polled for.
    QTRY_VERIFY((information = builder->sideChild()->findChild<ProductInformationCard *>()));
    // Scrolling away and focusing the side column sets up the case where narrowing must hand focus
    // back to the list and bring the card into view.
    list->scrollToBottom();
    information->statusSelect()->setFocus();
    QTRY_VERIFY(information->statusSelect()->hasFocus());
    // At 480 pixels the side column no longer shows, so its keys go to the list.
    f.window->resize(480, 800);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex(), card);
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(card)));

    // The side column shows the card again, the keys stay on it.
    f.window->resize(1300, 800);
    // Widening brings the side column back while focus and the selection stay on the same card.
    QTRY_VERIFY(builder->sideChild()->isVisible());
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex(), card);
    QCOMPARE(selected(), ids.at(1));
}

KESTRIO_TEST_MAIN(TestOrderHistoryPage)
#include "tst_order_history_page.moc"
