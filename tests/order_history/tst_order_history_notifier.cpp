/*
 * Drives the order history notifier through a fixture that emits product groups, and checks the
 * state it publishes. That state holds full lists built from the groups, and shown lists narrowed
 * by search text and by the user's ship-to selection, then sorted, expanded and selected. Each
 * test builds a HistoryFixture, optionally around a user whose ship-to parties narrow the shown
 * lists. It then calls emit to deliver groups, calls notifier methods, and reads state() right
 * away or, for emissions built on a worker thread, with QTRY macros or by draining the global
 * pool. Choices made before the first emission are recorded in state and applied when data
 * arrives.
 */
#include "order_history_fixture.h"

#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "order_history/controller/order_history_actions.h"
#include "support/pool_hold.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>

using namespace kestrio;
using namespace kestrio::test;

// The records' own toString (a QString) would shadow QTest's through ADL,
// so enumerations are compared with QVERIFY.

namespace {

// Collects each item's uniqueOrderId in shown order; an absent list yields an empty QStringList,
// so a comparison against an unloaded state fails with a readable list instead of dereferencing an
// empty optional.
QStringList ids(const std::optional<OrderHistoryItemList> &items)
{
    QStringList result;
    for (const OrderHistoryItem &item : items.value_or(OrderHistoryItemList()))
        result.append(item.uniqueOrderId);
    return result;
}

// Collects customerOrderNumber per order in shown order; orders without one contribute an empty
// string, which is the QString() entry in the expected lists below.
QStringList customerNumbers(const std::optional<OrderHistoryOrderList> &orders)
{
    QStringList result;
    for (const OrderHistoryOrder &order : orders.value_or(OrderHistoryOrderList()))
        result.append(order.customerOrderNumber);
    return result;
}

// Wraps a user with fixed email and customer number around the given ship-to selection. Both an
// absent optional and an empty list are passed in the data rows below, and both leave the shown
// lists unfiltered.
std::shared_ptr<UserDataNotifier> userWithSelection(std::optional<QStringList> selection)
{
    auto userData = std::make_shared<UserDataNotifier>(nullptr);
    UserData user;
    user.email = QStringLiteral("a@b.example");
    user.customerNumber = QStringLiteral("1");
    user.selectedShipToParties = std::move(selection);
    userData->setUserData(user);
    return userData;
}

} // namespace

class TestOrderHistoryNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Standard paths test mode keeps anything the code under test writes out of the real user
    // locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void unloadedUntilTheFirstEmission();
    void buildsOrdersFromGroups();
    void search_data();
    void search();
    void shipToSelectionLimitsItemsAndDropsEmptyOrders_data();
    void shipToSelectionLimitsItemsAndDropsEmptyOrders();
    void sorts_data();
    void sorts();
    void sortChosenWhileLoadingAppliesOnArrival();
    void flagsSurviveANewEmissionButNotTyping_data();
    void flagsSurviveANewEmissionButNotTyping();
    void aLargeEmissionIsTakenUnlessALaterOneCameFirst();
    void toggleExpandedFlipsEveryOrderWithThatNumber();
    void selectionWithSearchKeepsTheFoundItems();
    void orderNumberText_data();
    void orderNumberText();
    void reorderAllTakesEveryShownItemOnce();
};

void TestOrderHistoryNotifier::unloadedUntilTheFirstEmission()
{
    HistoryFixture history;
    QVERIFY(!history.state().isLoaded());
    QVERIFY(!history.state().originalOrderHistory);
    // Operations before the data do nothing but record their choice.
    history.notifier->filter();
    history.notifier->toggleExpanded(QStringLiteral("ORD-A1"));
    history.notifier->toggleView();
    QVERIFY(!history.state().isLoaded());
    // The toggle made before loading is already reflected in the recorded view type, though
    // nothing is loaded.
    QVERIFY(history.state().viewType == OrderHistoryViewType::list);

    // An empty emission is enough to count as loaded: the shown and full lists then exist and are
    // empty.
    history.emit({});
    QVERIFY(history.state().isLoaded());
    QVERIFY(history.state().orderHistory->isEmpty());
    QVERIFY(history.state().originalOrderHistoryProducts->isEmpty());
}

void TestOrderHistoryNotifier::buildsOrdersFromGroups()
{
    HistoryFixture history;
    // emit() without arguments delivers the fixture's groups. As the assertions here read them,
    // these are four orders holding six items u1 to u6.
    history.emit();
    const OrderHistoryOrderList &orders = *history.state().originalOrderHistory;
    QCOMPARE(orders.size(), 4);
    // Group order is kept; the first item names the order and decides its type.
    QCOMPARE(orders.at(1).name, QStringLiteral("ORD-B2"));
    QCOMPARE(orders.at(1).orderNumber, QStringLiteral("ORD-B2"));
    // Index 1 is ORD-B2 (customer order number PO-2). Its first item is a lab-line request, so the
    // order is a request even though its second item is a reorder.
    QVERIFY(orders.at(1).type == OrderHistoryItemType::request);
    QVERIFY(orders.at(1).items.at(0).type == OrderHistoryItemType::request);
    QVERIFY(orders.at(1).items.at(0).productType == SimpleProductType::labLine);
    QVERIFY(orders.at(1).items.at(1).type == OrderHistoryItemType::reorder);
    // Without a customer order number: "" on the order, none on the item.
    QCOMPARE(orders.at(3).customerOrderNumber, QString());
    QVERIFY(!orders.at(3).items.at(0).customerOrderNumber);
    // The full item list is every group's items in group order, u1 through u6.
    QCOMPARE(ids(history.state().originalOrderHistoryProducts),
             QStringList({u"u1"_qs, u"u2"_qs, u"u3"_qs, u"u4"_qs, u"u5"_qs, u"u6"_qs}));
}

// Worked rows: an empty text shows the orders PO-9, PO-2, po-10, "" and the items u5, u1, u2, u4,
// u3, u6, the same item order nameAsc gives below. The text "ord-b" matches only ORD-B2 by its
// order number, and no item, since items are matched by name and cylinder number. "po-9" finds
// nothing because customer order numbers are not searched.
void TestOrderHistoryNotifier::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty shows all") << QString()
                                     << QStringList{u"PO-9"_qs, u"PO-2"_qs, u"po-10"_qs, QString()}
                                     << QStringList{u"u5"_qs, u"u1"_qs, u"u2"_qs,
                                                    u"u4"_qs, u"u3"_qs, u"u6"_qs};
    QTest::newRow("lower case finds upper-case order number")
        << u"ord-b"_qs << QStringList{u"PO-2"_qs} << QStringList{};
    QTest::newRow("item name in mixed case")
        << u"ARGON"_qs << QStringList{} << QStringList{u"u5"_qs, u"u1"_qs};
    QTest::newRow("cylinder number") << u"cyl-7"_qs << QStringList{} << QStringList{u"u3"_qs};
    QTest::newRow("customer order number is not searched") << u"po-9"_qs << QStringList{} << QStringList{};
}

void TestOrderHistoryNotifier::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, orders);
    QFETCH(QStringList, items);
    HistoryFixture history;
    history.emit();
    // Setting the text filters synchronously; the state is read on the next line without waiting.
    history.notifier->searchController().setText(text);
    QCOMPARE(customerNumbers(history.state().orderHistory), orders);
    QCOMPARE(ids(history.state().orderHistoryProducts), items);
}

// With selection A, order po-10 has no item at A and is dropped, and the mixed order PO-2 keeps
// one of its two items, leaving four of six items. An empty list filters nothing, exactly like an
// absent selection.
void TestOrderHistoryNotifier::shipToSelectionLimitsItemsAndDropsEmptyOrders_data()
{
    QTest::addColumn<std::optional<QStringList>>("selection");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<int>("mixedOrderItems");
    QTest::addColumn<int>("items");
    QTest::newRow("A") << std::optional<QStringList>(QStringList{u"A"_qs})
                       << QStringList{u"PO-9"_qs, u"PO-2"_qs, QString()} << 1 << 4;
    QTest::newRow("empty selection filters nothing")
        << std::optional<QStringList>(QStringList{})
        << QStringList{u"PO-9"_qs, u"PO-2"_qs, u"po-10"_qs, QString()} << 2 << 6;
    QTest::newRow("no selection") << std::optional<QStringList>()
                                  << QStringList{u"PO-9"_qs, u"PO-2"_qs, u"po-10"_qs, QString()} << 2 << 6;
}

void TestOrderHistoryNotifier::shipToSelectionLimitsItemsAndDropsEmptyOrders()
{
    QFETCH(std::optional<QStringList>, selection);
    QFETCH(QStringList, orders);
    QFETCH(int, mixedOrderItems);
    QFETCH(int, items);
    HistoryFixture history(userWithSelection(selection));
    history.emit();
    QCOMPARE(customerNumbers(history.state().orderHistory), orders);
    // Index 1 is the mixed order PO-2, whose item count shows the ship-to filter applied within an
    // order.
    QCOMPARE(history.state().orderHistory->at(1).items.size(), mixedOrderItems);
    QCOMPARE(history.state().orderHistoryProducts->size(), items);
    // The full lists stay whole.
    QCOMPARE(history.state().originalOrderHistory->size(), 4);
}

void TestOrderHistoryNotifier::sorts_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("expected");
    // Product sorts ignore case; order sorts compare customer order numbers as
    // texts, so "po-10" comes before "po-9".
    QTest::newRow("nameAsc") << int(OrderHistorySortType::nameAsc)
                             << QStringList{u"u5"_qs, u"u1"_qs, u"u2"_qs, u"u4"_qs, u"u3"_qs, u"u6"_qs};
    QTest::newRow("nameDesc") << int(OrderHistorySortType::nameDesc)
                              << QStringList{u"u6"_qs, u"u3"_qs, u"u4"_qs, u"u2"_qs, u"u1"_qs, u"u5"_qs};
    // Lowered and compared as text, "" comes first, and "po-10" precedes "po-2" and "po-9" because
    // they first differ at '1', '2' and '9'. orderDesc is the exact reverse.
    QTest::newRow("orderAsc") << int(OrderHistorySortType::orderAsc)
                              << QStringList{QString(), u"PO-10"_qs.toLower(), u"PO-2"_qs, u"PO-9"_qs};
    QTest::newRow("orderDesc") << int(OrderHistorySortType::orderDesc)
                               << QStringList{u"PO-9"_qs, u"PO-2"_qs, u"po-10"_qs, QString()};
}

void TestOrderHistoryNotifier::sorts()
{
    QFETCH(int, sort);
    QFETCH(QStringList, expected);
    HistoryFixture history;
    history.emit();
    // The data column stores the enum as int, so it is cast back to the enum's Value to build the
    // sort type.
    const OrderHistorySortType type(static_cast<OrderHistorySortType::Value>(sort));
    history.notifier->setSortType(type);
    // isProductSort decides which shown list a sort reorders; the other list keeps the order it
    // had.
    if (type.isProductSort()) {
        QCOMPARE(ids(history.state().orderHistoryProducts), expected);
    } else {
        QCOMPARE(customerNumbers(history.state().orderHistory), expected);
        // The items list keeps the order of the last product sort.
        QCOMPARE(ids(history.state().orderHistoryProducts).first(), u"u5"_qs);
    }
}

// A sort chosen before any emission is stored in state at once and applied to the list built on
// arrival.
void TestOrderHistoryNotifier::sortChosenWhileLoadingAppliesOnArrival()
{
    HistoryFixture history;
    history.notifier->setSortType(OrderHistorySortType::orderDesc);
    QCOMPARE(history.state().sortType, OrderHistorySortType(OrderHistorySortType::orderDesc));
    history.emit();
    QCOMPARE(customerNumbers(history.state().orderHistory),
             QStringList({u"PO-9"_qs, u"PO-2"_qs, u"po-10"_qs, QString()}));
}

// The fixture's groups and one more order of n items, so that an emission
// reaches the size that is built on a worker thread.
static FullProductGroups paddedGroups(qsizetype n)
{
    FullProductGroups groups = fixtureGroups();
    // Zero padding returns the fixture unchanged, giving the ordinary six-item emission that is
    // built at once.
    if (n == 0)
        return groups;
    // Sharing their columns, as the items of a fetch do.
    QList<DeliveryElement> padding;
    for (qsizetype i = 0; i < n; ++i) {
        DeliveryElement element;
        element.materialNumber = u"102532101"_qs;
        element.materialName = u"Xenon"_qs;
        element.shipTo = u"A"_qs;
        element.deliveryDate = u"20230101"_qs;
        // Each padding element gets its own cylinder number, C-pad0, C-pad1 and so on; all other
        // fields are shared.
        element.cylinderNumber = u"C-pad"_qs + QString::number(i);
        element.orderNumber = u"ORD-PAD"_qs;
        element.customerOrderNumber = u"PO-PAD"_qs;
        element.direction = true;
        padding.append(element);
    }
    // The padding elements become one extra group, through fromDeliveries and a join with an empty
    // second argument.
    groups.append(ProductLists::join(ProductLists::fromDeliveries(DeliveryElements(padding)), {}));
    return groups;
}

void TestOrderHistoryNotifier::flagsSurviveANewEmissionButNotTyping_data()
{
    QTest::addColumn<qsizetype>("padding");
    QTest::newRow("built at once") << qsizetype(0);
    // A padding of kBuiltAtOnce items brings the emission to 6 + kBuiltAtOnce items, the size the
    // notifier builds on a worker thread. A padding of zero is built on the calling thread.
    QTest::newRow("built on a worker thread") << OrderHistoryNotifier::kBuiltAtOnce;
}

void TestOrderHistoryNotifier::flagsSurviveANewEmissionButNotTyping()
{
    QFETCH(qsizetype, padding);
    HistoryFixture history;
    history.emit();
    // Both flags are set on the first emission's shown lists, so the second emission must carry
    // them into the lists it builds.
    history.notifier->toggleExpanded(QStringLiteral("ORD-B2"));
    history.notifier->setSelected(QStringLiteral("u3"));
    history.emit(paddedGroups(padding));
    // For the padded row this waits for the worker to hand over. The size 6 + padding proves the
    // new emission is the one now shown.
    QTRY_COMPARE(history.state().originalOrderHistoryProducts->size(), 6 + padding);
    // Orders are looked up by order number because the extra padding group can change their
    // positions in the shown list.
    const auto findOrder = [&](const QString &number) {
        for (const OrderHistoryOrder &order : *history.state().orderHistory) {
            if (order.orderNumber == number)
                return order;
        }
        return OrderHistoryOrder{};
    };
    QVERIFY(findOrder(u"ORD-B2"_qs).expanded);
    // u3 is the second item of ORD-B2; its first item must not have picked up the selection.
    QVERIFY(findOrder(u"ORD-B2"_qs).items.at(1).selected);
    QVERIFY(!findOrder(u"ORD-B2"_qs).items.at(0).selected);
    QVERIFY(!findOrder(u"ORD-A1"_qs).expanded);

    // Flags set after the emission live only in the shown lists.
    history.notifier->toggleExpanded(QStringLiteral("ORD-A1"));
    history.notifier->setSelected(QStringLiteral("u1"));
    // Setting the same text (a click into the field) is no change.
    history.notifier->searchController().setText(QString());
    QVERIFY(findOrder(u"ORD-A1"_qs).expanded);

    // A keystroke filters from the full lists: flags set since the emission go,
    // those carried into it stay.
    history.notifier->searchController().setText(u"o"_qs);
    // ORD-A1 lost the expansion made after the emission, because "o" refilters from the full
    // lists, which never received it.
    QVERIFY(!findOrder(u"ORD-A1"_qs).expanded);
    QVERIFY(!findOrder(u"ORD-A1"_qs).items.at(0).selected);
    QVERIFY(findOrder(u"ORD-B2"_qs).expanded);
    QVERIFY(findOrder(u"ORD-B2"_qs).items.at(1).selected);
}

// The first block holds the pool so that the build cannot finish before the check; the second
// checks that a newer small emission wins over an older large one still being built.
void TestOrderHistoryNotifier::aLargeEmissionIsTakenUnlessALaterOneCameFirst()
{
    HistoryFixture history;
    {
        // A worker done before the notifier awaits it hands its list over at once.
        PoolHold pool;
        // With kBuiltAtOnce padding this emission goes to the worker, so the full list is still
        // absent right after emit.
        history.emit(paddedGroups(OrderHistoryNotifier::kBuiltAtOnce));
        QVERIFY(!history.state().originalOrderHistoryProducts); // still being built
    }
    // Ending the hold lets the build finish, and QTRY_VERIFY polls until the list is handed over.
    QTRY_VERIFY(history.state().originalOrderHistoryProducts);

    // A small emission right after a large one: the large one, older, is dropped.
    PoolHold pool;
    // This large emission goes to the worker too; the small emission right after it is built at
    // once and must not be replaced later.
    history.emit(paddedGroups(OrderHistoryNotifier::kBuiltAtOnce + 1));
    history.emit();
    // The six-item emission is shown immediately, even though the larger one was emitted first and
    // is still pending.
    QCOMPARE(history.state().originalOrderHistoryProducts->size(), 6);
    // Whatever the worker still builds has been built and handed over.
    pool.releaseAll();
    // waitForDone and runQueued flush both the worker and any queued hand-over, so the check that
    // follows sees the stale build's result if it were taken; the size stays 6.
    QThreadPool::globalInstance()->waitForDone();
    test::runQueued();
    QCOMPARE(history.state().originalOrderHistoryProducts->size(), 6);
}

void TestOrderHistoryNotifier::toggleExpandedFlipsEveryOrderWithThatNumber()
{
    HistoryFixture history;
    FullProductGroups groups = fixtureGroups();
    // The extra group reuses ORD-A1 under customer order number PO-99, so two shown orders carry
    // that order number.
    groups.append({delivered(u"u7"_qs, u"Neon"_qs, u"ORD-A1"_qs, u"PO-99"_qs)});
    history.emit(groups);
    history.notifier->toggleExpanded(u"ORD-A1"_qs);
    int expanded = 0;
    for (const OrderHistoryOrder &order : *history.state().orderHistory)
        expanded += order.expanded ? 1 : 0;
    // A single toggle expands both orders numbered ORD-A1.
    QCOMPARE(expanded, 2);
    // The full lists keep their flags.
    QVERIFY(!history.state().originalOrderHistory->at(0).expanded);
}

void TestOrderHistoryNotifier::selectionWithSearchKeepsTheFoundItems()
{
    HistoryFixture history;
    history.emit();
    // "argon" finds u5 and u1, in that order, matching the mixed-case row of the search test.
    history.notifier->searchController().setText(u"argon"_qs);
    history.notifier->setSelected(u"u1"_qs);
    QCOMPARE(ids(history.state().orderHistoryProducts), QStringList({u"u5"_qs, u"u1"_qs}));
    QVERIFY(history.state().orderHistoryProducts->at(1).selected);
    QVERIFY(!history.state().orderHistoryProducts->at(0).selected);
    // Selecting u5 clears u1, so at most one shown item is selected at a time, even inside a
    // search result.
    history.notifier->setSelected(u"u5"_qs);
    QVERIFY(history.state().orderHistoryProducts->at(0).selected);
    QVERIFY(!history.state().orderHistoryProducts->at(1).selected);
}

void TestOrderHistoryNotifier::orderNumberText_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("text");
    // orderNumberText trims each number, drops repeats and empties, prefixes '#', and joins with
    // ", " inside parentheses. For example, " A1 " and "A1" give "(#A1)", and all-empty numbers
    // give an empty text with no parentheses.
    QTest::newRow("repeats dropped") << QStringList{u"A1"_qs, u"A1"_qs, u"B2"_qs} << u"(#A1, #B2)"_qs;
    QTest::newRow("all empty") << QStringList{QString(), QString()} << QString();
    QTest::newRow("blanks trimmed and merged") << QStringList{u" A1 "_qs, u"A1"_qs} << u"(#A1)"_qs;
}

void TestOrderHistoryNotifier::orderNumberText()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, text);
    QList<OrderHistoryItem> items;
    for (const QString &number : numbers) {
        OrderHistoryItem item;
        item.orderNumber = number;
        items.append(item);
    }
    OrderHistoryOrder order;
    // Only the items' order numbers feed the text; the order's own orderNumber is left empty here.
    order.items = OrderHistoryItemList(items);
    QCOMPARE(order.orderNumberText(), text);
}

void TestOrderHistoryNotifier::reorderAllTakesEveryShownItemOnce()
{
    // The user selects ship-to A, so u9, delivered to B, is not among the shown items.
    HistoryFixture history(userWithSelection(QStringList{u"A"_qs}));
    FullProductGroups groups = fixtureGroups();
    // Three cylinders of one product and one for another ship-to party.
    groups.append({delivered(u"u7"_qs, u"Neon"_qs, u"ORD-E5"_qs, u"PO-5"_qs),
                   delivered(u"u8"_qs, u"Neon"_qs, u"ORD-E5"_qs, u"PO-5"_qs),
                   delivered(u"u9"_qs, u"Neon"_qs, u"ORD-E5"_qs, u"PO-5"_qs, u"B"_qs),
                   delivered(u"u10"_qs, u"Neon"_qs, u"ORD-E5"_qs, u"PO-5"_qs)});
    history.emit(groups);
    // The appended ORD-E5 group is expected as the last shown order.
    const OrderHistoryOrder order = history.state().orderHistory->last();
    const QList<OrderHistoryCartOrder> cartOrders = OrderHistoryActions::cartOrdersOf(order);
    // u7, u8 and u10 remain after the ship-to filter, giving three cart orders. Each is for
    // material 102532101 with an empty optional second field, one per shown item.
    QCOMPARE(cartOrders.size(), 3);
    for (const OrderHistoryCartOrder &cartOrder : cartOrders)
        QCOMPARE(cartOrder, (OrderHistoryCartOrder{u"102532101"_qs, std::nullopt}));
}

KESTRIO_TEST_GUILESS_MAIN(TestOrderHistoryNotifier)
#include "tst_order_history_notifier.moc"
