/*
 * Drives real wheel and mouse events through the stock-management and order-history lists. It
 * checks that a press acts only where it is released, and that giving focus or dragging never
 * shifts the scroll position, the current row or the chosen product. Each test builds its own
 * ProviderContainer and overrides the notifier providers with instances it keeps. It feeds fixture
 * data through those notifiers, builds the page or bare view, and waits for exposure. Press points
 * are then taken from the row delegates' part rectangles, so the clicks follow any change in
 * delegate geometry. The last test wraps either page in TwoPaneWindow so the side product column
 * appears beside the list.
 */
#include "stock_management/stock_fixture.h"

#include "common/user_data_notifier.h"
#include "order_history/order_history_fixture.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "product_information/widgets/stateful_product_information_column.h"
#include "repo/fake_repository_api.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace kestrio::stock_fixture;
using namespace Qt::StringLiterals;

namespace {

// A list page in the two-pane layout of a window 1300 wide, its side column beside it.
struct TwoPaneWindow {
    // Parent of the layout made in the constructor; widgets added to that layout become its
    // children and are destroyed with it.
    QWidget window;

    explicit TwoPaneWindow(QWidget *page)
    {
        auto *layoutState = new LayoutState;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(layoutState);
        // The page goes inside PageLayout, which goes inside LayoutState, with zero margins so the
        // whole window width reaches the layout that decides between one and two panes.
        layoutState->setContent(new PageLayout(page));
        // High enough for three open stock cards.
        window.resize(1300, 1200);
        // Shown at once, but callers still wait for exposure and visibility before reading any
        // geometry, since visual rects are only meaningful after layout.
        window.show();
    }
};

// One row of a painted list that chooses a product, and where a press on it lands.
struct ChoosingRow {
    // Model row of the list view; -1 until filled in.
    int row = -1;
    // Viewport coordinates of the press: the centre of the row's choosing area.
    QPoint at;
    // Compared with the id the notifier marks selected and the id the side column shows.
    QString uniqueOrderId;
};

} // namespace

// Sequences of clicks that once did nothing, or something else than asked.
class TestClickSequences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. The theme makes painted geometry match the program, test-mode
    // standard paths keep stored files away from the user's own locations, and disabled animations
    // let expansion and scrolling finish at once.
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    // Signed in, the list scrolled by the wheel, then the first click into it: the click
    // brings the focus to the list, which must neither scroll it nor move the press to
    // another card.
    void firstClickAfterScrollingOpensTheCardUnderThePointer()
    {
        // The notifier goes into the container before the page is built, so the page uses this
        // instance and the test can both feed it and read its state.
        ProviderContainer container;
        auto notifier =
            std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        QList<Item> items;
        // Forty groups, so the list is far taller than the 700-high page and the wheel has room to
        // scroll.
        for (int i = 0; i < 40; ++i)
            items.append({u"Gas %1"_s.arg(i, 2, 10, QLatin1Char('0')), u"M%1"_s.arg(i), u"C%1"_s.arg(i)});
        notifier->receive(groups(items));
        StatefulStockManagementPage page(container);
        page.resize(900, 700);
        page.show();
        // Exposed and active: focus moves below only take effect in the active window.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        StockListView *view = page.cardView();
        // The page may show other content first; QTRY waits until the card view is current.
        QTRY_COMPARE(page.currentContent(), view);
        // Focus starts in the search field, so the later click is the one that brings focus into
        // the list.
        page.searchField()->setFocus();
        QTRY_VERIFY(page.searchField()->hasFocus());

        const QPoint middle = view->viewport()->rect().center();
        // Eight notches of 120 downward (negative y) with an empty pixel delta. The wheel is sent
        // to the viewport, so it scrolls without the list having focus.
        QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120 * 8),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        // Kept to prove the click leaves the scroll position as it is; the wheel itself must not
        // have taken focus.
        const int scrolled = view->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QVERIFY(!view->hasFocus());

        // The card under the viewport centre after scrolling; a row above 0 proves the press lands
        // on a card that scrolling brought into place.
        const QModelIndex target = view->indexAt(middle);
        QVERIFY(target.isValid());
        QVERIFY(target.row() > 0);
        QRect details;
        // DETAILS of that card, from the delegate's parts for its current visual rect.
        for (const StockRowPart &part : view->rowDelegate()->parts(view->visualRect(target), target)) {
            if (part.kind == StockRowPart::details)
                details = part.rect;
        }
        QVERIFY(details.isValid());
        // Read before the click: the only group that should be expanded afterwards.
        const QString material = notifier->state().materialGroups->at(target.row()).materialNumber;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, details.center());

        // If focusing the list scrolled it, the press would land on another card and a different
        // group, or none, would expand. So all four outcomes are checked together.
        QVERIFY(view->hasFocus());
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
        QStringList expanded;
        for (const StockManagementMaterialGroup &group : *notifier->state().materialGroups) {
            if (group.expanded)
                expanded.append(group.materialNumber);
        }
        QCOMPARE(expanded, QStringList{material});
        QCOMPARE(view->currentIndex().row(), target.row());
    }
    // A press is a click only where it comes up again: a press on a card's DETAILS that
    // the pointer drags onto its REORDER, or onto the next card, must not re-order.
    void pressEndingOnAnotherPartIsNoClick_data()
    {
        // Parts are stored as int so the data table can carry them; the test compares them against
        // the enum directly.
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("pressKind");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<int>("releaseKind");
        QTest::addColumn<bool>("acts");
        // Only press and release on the same part must emit partActivated, exactly once.
        QTest::newRow("same part") << 0 << int(StockRowPart::details) << 0 << int(StockRowPart::details)
                                   << true;
        QTest::newRow("another part of the row")
            << 0 << int(StockRowPart::details) << 0 << int(StockRowPart::reorder) << false;
        QTest::newRow("another row") << 0 << int(StockRowPart::reorder) << 1 << int(StockRowPart::reorder)
                                     << false;
    }

    void pressEndingOnAnotherPartIsNoClick()
    {
        QFETCH(int, pressRow);
        QFETCH(int, pressKind);
        QFETCH(int, releaseRow);
        QFETCH(int, releaseKind);
        QFETCH(bool, acts);
        ProviderContainer container;
        auto notifier =
            std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        notifier->receive(groups({{u"Argon"_s, u"M1"_s, u"C1"_s}, {u"Helium"_s, u"M2"_s, u"C2"_s}}));
        StatefulStockManagementPage page(container);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        StockListView *view = page.cardView();
        QTRY_COMPARE(page.currentContent(), view);
        // Centre of the given part of a row, or (-1,-1) when the delegate lists no such part. That
        // point lies outside the viewport, so the contains checks fail rather than click
        // elsewhere.
        const auto partCentre = [view](int row, int kind) {
            const QModelIndex index = view->model()->index(row, 0);
            for (const StockRowPart &part : view->rowDelegate()->parts(view->visualRect(index), index)) {
                if (part.kind == kind)
                    return part.rect.center();
            }
            return QPoint(-1, -1);
        };
        const QPoint pressAt = partCentre(pressRow, pressKind);
        const QPoint releaseAt = partCentre(releaseRow, releaseKind);
        QVERIFY(view->viewport()->rect().contains(pressAt));
        QVERIFY(view->viewport()->rect().contains(releaseAt));
        // Counts partActivated, the signal a click on a part emits.
        QSignalSpy activated(view, &StockListView::partActivated);

        // Press, move and release as separate events, so the view sees a drag between two places
        // and not a single click.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(view->viewport(), releaseAt);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, releaseAt);

        // One emission for the same part, none for a release on another part or another row.
        QCOMPARE(activated.size(), acts ? 1 : 0);
    }

    // The same in the order history: a press on an order's DETAILS that comes up on its
    // add button, or on another order, does nothing.
    void historyPressEndingOnAnotherPartIsNoClick_data()
    {
        using Part = OrderHistoryRowDelegate::Part;
        // Row and part numbers refer to the model as sorted below; each named part must lie inside
        // the viewport or the contains checks fail.
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("pressPart");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<int>("releasePart");
        QTest::addColumn<bool>("acts");
        QTest::newRow("same part") << 1 << int(Part::details) << 1 << int(Part::details) << true;
        QTest::newRow("another part of the row") << 1 << int(Part::details) << 1 << int(Part::add) << false;
        QTest::newRow("another row") << 1 << int(Part::add) << 3 << int(Part::add) << false;
    }

    void historyPressEndingOnAnotherPartIsNoClick()
    {
        using Part = OrderHistoryRowDelegate::Part;
        QFETCH(int, pressRow);
        QFETCH(int, pressPart);
        QFETCH(int, releaseRow);
        QFETCH(int, releasePart);
        QFETCH(bool, acts);
        test::HistoryFixture history;
        // Sorting by descending order is set before emit, so the state handed to the model has the
        // row order the data table relies on.
        history.notifier->setSortType(OrderHistorySortType::orderDesc);
        history.emit();
        // Model and view are used bare, without the page, so only the list's own press handling is
        // exercised.
        OrderHistoryRowsModel model;
        model.setState(history.state());
        OrderHistoryListView view;
        view.setModel(&model);
        view.resize(700, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto partCentre = [&view, &model](int row, int part) {
            const QModelIndex index = model.index(row);
            // An invalid rect, meaning the row has no such part, becomes (-1,-1), outside the
            // viewport.
            const QRect rect = view.rowDelegate()->partRect(view.visualRect(index), index, Part(part));
            return rect.isValid() ? rect.center() : QPoint(-1, -1);
        };
        const QPoint pressAt = partCentre(pressRow, pressPart);
        const QPoint releaseAt = partCentre(releaseRow, releasePart);
        QVERIFY(view.viewport()->rect().contains(pressAt));
        QVERIFY(view.viewport()->rect().contains(releaseAt));
        // Either signal counts as acting; the same-part case expects exactly one emission across
        // both.
        QSignalSpy expand(&view, &OrderHistoryListView::expandRequested);
        QSignalSpy reorder(&view, &OrderHistoryListView::reorderAllRequested);

        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(view.viewport(), releaseAt);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, releaseAt);

        QCOMPARE(expand.size() + reorder.size(), acts ? 1 : 0);
    }

    // A press on one row that the pointer drags onto another is no click, and it moves
    // nothing either: the highlighted row (the current one) and the side column go on
    // showing the same product.
    void pressDraggedOntoAnotherRowMovesNothing_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("cards");
        // Among the rows that choose a product; the first of them is the one chosen.
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        // Four lists (history or stock, cards or plain list), each with two drags: one starting on
        // the chosen row 0 and one between two other choosing rows.
        for (const bool history : {true, false}) {
            for (const bool cards : {true, false}) {
                const QString list =
                    u"%1 %2"_s.arg(history ? u"history"_s : u"stock"_s, cards ? u"cards"_s : u"list"_s);
                QTest::newRow(qPrintable(list + u", from the chosen row onto the next"_s))
                    << history << cards << 0 << 1;
                QTest::newRow(qPrintable(list + u", from another row onto a third"_s))
                    << history << cards << 1 << 2;
            }
        }
    }

    void pressDraggedOntoAnotherRowMovesNothing()
    {
        QFETCH(bool, history);
        QFETCH(bool, cards);
        QFETCH(int, pressed);
        QFETCH(int, released);
        ProviderContainer container;
        auto api = std::make_shared<test::FakeRepositoryApi>();
        auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
        // A product repository on the fake API, so the product information notifier read from the
        // container has one to use; its error callback does nothing.
        container.overrideWithValue(productRepositoryProvider,
                                    std::make_shared<ProductRepository>(
                                        api, documents,
                                        [](const QString &, UserTaskType, UserApiErrorType) {},
                                        RepositoryTiming::products()));
        // The notifier behind the side column; the test sets its product by hand below.
        const std::shared_ptr<ProductInfomationNotifier> information =
            container.read(productInformationNotifierProvider);

        // Both data sources exist, but only the one for this data row is put into the container.
        // The three functions below hide the difference between the lists from the shared part:
        // which rows choose a product, how the notifier selects one, and which one it has
        // selected.
        test::HistoryFixture orders;
        auto stock = std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        QList<FullProduct> products;
        QWidget *page = nullptr;
        VariableHeightListView *view = nullptr;
        // The rows that choose a product, in list order.
        std::function<QList<ChoosingRow>()> choosingRows;
        std::function<void(const QString &)> select;
        std::function<QString()> selected;
        if (history) {
            container.overrideWithValue(orderHistoryNotifierProvider, orders.notifier);
            // Switched to the plain list before emit, so the emitted state already carries the
            // view.
            if (!cards)
                orders.notifier->toggleView();
            orders.emit();
            // All fixture products collected, so the chosen one can be handed to the information
            // notifier.
            for (const FullProductList &group : test::fixtureGroups())
                products += group;
            auto *historyPage = new StatefulOrderHistoryPage(container);
            OrderHistoryListView *list = historyPage->list();
            page = historyPage;
            view = list;
            // A history row chooses a product when its delegate reports a valid body part. Its
            // centre is the press point and the id comes from UniqueOrderIdRole; rows without a
            // body are skipped.
            choosingRows = [list] {
                QList<ChoosingRow> rows;
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QModelIndex index = list->model()->index(row, 0);
                    const QRect body = list->rowDelegate()->partRect(list->visualRect(index), index,
                                                                     OrderHistoryRowDelegate::Part::body);
                    if (body.isValid())
                        rows.append({row, body.center(),
                                     index.data(OrderHistoryRowsModel::UniqueOrderIdRole).toString()});
                }
                return rows;
            };
            select = [&orders](const QString &id) { orders.notifier->setSelected(id); };
            // Scans the current history state; an empty string when nothing is selected.
            selected = [&orders] {
                for (const OrderHistoryItem &item : *orders.state().orderHistoryProducts) {
                    if (item.selected)
                        return item.uniqueOrderId;
                }
                return QString();
            };
        } else {
            container.overrideWithValue(stockManagementNotifierProvider, stock);
            QList<Item> items;
            // Three groups, Gas 1 to Gas 3, with matching material and other codes.
            for (const QString &n : {u"1"_s, u"2"_s, u"3"_s})
                items.append({u"Gas "_s + n, u"M"_s + n, u"C"_s + n});
            for (const Item &item : items)
                products.append(product(item));
            stock->receive(groups(items));
            // Every group expanded, so the cards list their products as choosable rows.
            for (const Item &item : items)
                stock->toggleExpanded(item.materialNumber);
            // Switched before the page exists, so the page is built in the list view.
            if (!cards)
                stock->toggleViewType();
            auto *stockPage = new StatefulStockManagementPage(container);
            StockListView *list = cards ? stockPage->cardView() : stockPage->listView();
            page = stockPage;
            view = list;
            choosingRows = [list, stockPage, cards] {
                QList<ChoosingRow> rows;
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QModelIndex index = list->model()->index(row, 0);
                    for (const StockRowPart &part :
                         list->rowDelegate()->parts(list->visualRect(index), index)) {
                        if (part.kind != StockRowPart::choose)
                            continue;
                        // The middle of the row, clear of its buttons.
                        const QPoint at = part.rect.center();
                        // The centre of the choose part is kept only if partAt resolves it to
                        // choose again, so a point covered by a button inside that rectangle is
                        // skipped.
                        if (list->rowDelegate()->partAt(list->visualRect(index), index, at)
                            != std::optional(StockRowPart::choose))
                            continue;
                        QString id;
                        // In cards a model row maps to a group and an item index inside it; in the
                        // plain list a row maps to one product.
                        if (cards) {
                            const StockManagementMaterialGroup group = stockPage->cardModel()->groupAt(row);
                            id = group.products.at(stockPage->cardModel()->rowAt(row).item).uniqueOrderId();
                        } else {
                            id = stockPage->listModel()->productAt(row).uniqueOrderId();
                        }
                        rows.append({row, at, id});
                    }
                }
                return rows;
            };
            select = [stock](const QString &id) { stock->setSelected(id); };
            // Scans the stock state for the selected product; an empty string when none is.
            selected = [stock] {
                for (const StockManagementProduct &cylinder : *stock->state().products) {
                    if (cylinder.selected())
                        return cylinder.uniqueOrderId();
                }
                return QString();
            };
        }
        // The page is placed in the two-pane window only after its notifier is prepared.
        // Visibility of the view and side column is awaited because the layout may reveal them
        // only after resizing.
        TwoPaneWindow frame(page);
        QVERIFY(QTest::qWaitForWindowExposed(&frame.window));
        QTRY_VERIFY(view->isVisible());
        auto *side = page->findChild<StatefulProductInformationColumn *>();
        QVERIFY(side);
        QTRY_VERIFY(side->isVisible());
        const QList<ChoosingRow> rows = choosingRows();
        // Both indices from the data table must name existing choosing rows.
        QVERIFY(rows.size() > std::max(pressed, released));

        // The first row chosen, as a click on it does in the two-pane layout.
        const ChoosingRow chosen = rows.first();
        select(chosen.uniqueOrderId);
        // Hands the matching fixture product to the information notifier; the side column must
        // then show its id.
        for (const FullProduct &delivered : std::as_const(products)) {
            if (delivered.uniqueOrderID() == chosen.uniqueOrderId)
                information->setProduct(delivered);
        }
        QCOMPARE(side->shownProduct(), std::optional(chosen.uniqueOrderId));
        // The current index is set as well, so the highlight is part of the state the drag must
        // keep.
        view->setCurrentIndex(view->model()->index(chosen.row, 0));
        const QPoint pressAt = rows.at(pressed).at;
        const QPoint releaseAt = rows.at(released).at;
        QVERIFY(view->viewport()->rect().contains(pressAt));
        QVERIFY(view->viewport()->rect().contains(releaseAt));

        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(view->viewport(), releaseAt);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, releaseAt);
        // Lets queued work from the release reach the notifiers and the side column before the
        // checks.
        QCoreApplication::processEvents();

        // Highlight, side column and notifier selection must all still name the row chosen before
        // the drag.
        QCOMPARE(view->currentIndex().row(), chosen.row);
        QCOMPARE(side->shownProduct(), std::optional(chosen.uniqueOrderId));
        QCOMPARE(selected(), chosen.uniqueOrderId);
    }
};

// The moc file is included after it because the Q_OBJECT class is declared in this source file.
KESTRIO_TEST_MAIN(TestClickSequences)
#include "tst_click_sequences.moc"
