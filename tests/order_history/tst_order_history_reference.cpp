// The order history's shared lists, sort ranks and search keys against a
// plain implementation that copies, lowers and sorts as the rules read, on a
// generated history with repeated names in several cases, accents, missing
// customer order numbers and mixed ship-to parties.
#include "order_history_fixture.h"

#include "common/user_data_notifier.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "support/registered_test.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kestrio;
using namespace kestrio::test;

using Kind = OrderHistoryRowsModel::Kind;

namespace {

// Builds 400 delivered products from a fixed seed, so each data row is reproducible. Names repeat
// in several cases and with accents, one name is empty, and products are spread over three ship-to
// parties and three materials.
FullProductGroups generatedGroups(quint32 seed)
{
    QRandomGenerator random(seed);
    const QStringList names{u"Argon 5.0"_qs,      u"argon 4.6"_qs, u"ARGON"_qs,     u"\u00C4rgon"_qs,
                            u"\u00E4rgon mix"_qs, u"Helium"_qs,    u"helium"_qs,    u"CO2 in N2"_qs,
                            u"Nitrogen"_qs,       QString(),       u"Oxygen 2.5"_qs};
    const QStringList customers{u"PO-1"_qs, u"po-1"_qs,   u"PO-10"_qs, u"PO-9"_qs, u"Z"_qs,
                                u"a"_qs,    u"\u00C4"_qs, u"b-7"_qs,   u"B-7"_qs,  u"PO-2"_qs};
    const QStringList shipTos{u"A"_qs, u"B"_qs, u"C"_qs};
    const QStringList materials{u"102532101"_qs, u"89401234"_qs, u"189012"_qs};
    FullProductList products;
    for (int i = 0; i < 400; ++i) {
        // bounded(size + 1) yields 0 to size. The value size leaves the customer order number
        // unset, so about one product in eleven has none.
        const int customer = random.bounded(int(customers.size()) + 1);
        std::optional<QString> customerNumber;
        if (customer < customers.size())
            customerNumber = customers.at(customer);
        // Order numbers repeat across customer order numbers, in two cases.
        const int order = random.bounded(30);
        // Order numbers run from 0 to 29, and multiples of three use lower case: 3 gives "ord-3",
        // 4 gives "ORD-4". The same number recurs under several customer order numbers.
        const QString orderNumber = (order % 3 == 0 ? u"ord-"_qs : u"ORD-"_qs) + QString::number(order);
        products.append(delivered(u"u"_qs + QString::number(i), names.at(random.bounded(int(names.size()))),
                                  orderNumber, customerNumber,
                                  shipTos.at(random.bounded(int(shipTos.size()))),
                                  materials.at(random.bounded(int(materials.size()))),
                                  u"Cyl-"_qs + QString::number(random.bounded(1000))));
    }
    // Grouping by customer order number yields the groups the notifier receives.
    return ProductLists::groupByCustomerOrderNumber(products);
}

bool lessByCodeUnits(const QString &a, const QString &b)
{
    // Compares raw UTF-16 code units with no locale, so accented letters sort after all ASCII. For
    // example, lowered "zz" precedes "ärgon" because 0x7A is below 0xE4.
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

// The history as the rules describe it, with plain lists and no caching.
struct PlainHistory {
    QList<OrderHistoryOrder> allOrders;
    QList<OrderHistoryItem> allItems;
    QList<OrderHistoryOrder> orders;
    QList<OrderHistoryItem> items;

    // Each group becomes one order named and numbered after its first product, typed as a request
    // when that product is a special gas. All items are appended to allItems in group order.
    explicit PlainHistory(const FullProductGroups &groups)
    {
        for (const FullProductList &group : groups) {
            const FullProduct &first = group.first();
            OrderHistoryOrder order;
            order.name = first.orderNumber();
            order.orderDate = first.orderDate();
            order.orderNumber = first.orderNumber();
            order.customerOrderNumber = first.customerOrderNumber().value_or(QString());
            order.type = first.isSpecialGas() ? OrderHistoryItemType::request : OrderHistoryItemType::reorder;
            QList<OrderHistoryItem> orderItems;
            for (const FullProduct &product : group)
                orderItems.append(OrderHistoryItem::fromFullProduct(product));
            order.items = OrderHistoryItemList(orderItems);
            allItems.append(orderItems);
            allOrders.append(order);
        }
    }

    // Rebuilds both shown lists from the full lists on every call, so any narrowing the notifier
    // reuses from earlier searches is checked against a fresh search.
    void filter(const QString &text, const QStringList &shipTo, OrderHistorySortType sortType)
    {
        const QString s = text.toLower();
        orders.clear();
        items.clear();
        for (const OrderHistoryOrder &order : std::as_const(allOrders)) {
            // Orders match by name or order number, compared after lowering; an empty text matches
            // every order, since every string contains the empty string.
            if (!order.name.toLower().contains(s) && !order.orderNumber.toLower().contains(s))
                continue;
            OrderHistoryOrder shown = order;
            // An empty ship-to list filters nothing. Otherwise an order keeps only its items at a
            // selected party, and it is dropped when none remain.
            if (!shipTo.isEmpty()) {
                QList<OrderHistoryItem> kept;
                for (const OrderHistoryItem &item : order.items) {
                    if (shipTo.contains(item.shipTo))
                        kept.append(item);
                }
                shown.items = OrderHistoryItemList(kept);
            }
            if (!shown.items.isEmpty())
                orders.append(shown);
        }
        // Items match by name or cylinder number, never by order number or customer order number.
        for (const OrderHistoryItem &item : std::as_const(allItems)) {
            if (!item.name.toLower().contains(s) && !item.cylinderNumber.toLower().contains(s))
                continue;
            if (shipTo.isEmpty() || shipTo.contains(item.shipTo))
                items.append(item);
        }
        sort(sortType);
    }

    // Only the list of the sort's kind is reordered. stable_sort keeps the earlier order among
    // equal keys, so the result depends on the list the previous sort left, as on the page.
    void sort(OrderHistorySortType sortType)
    {
        const bool ascending = sortType.isAscending();
        // Both sides are lowered, so "PO-1" and "po-1" tie and keep their prior order. Descending
        // swaps the arguments instead of reversing the list, so ties stay stable in both
        // directions.
        const auto inOrder = [ascending](const QString &a, const QString &b) {
            return ascending ? lessByCodeUnits(a.toLower(), b.toLower())
                             : lessByCodeUnits(b.toLower(), a.toLower());
        };
        if (sortType.isProductSort()) {
            std::stable_sort(items.begin(), items.end(),
                             [&](const OrderHistoryItem &a, const OrderHistoryItem &b) {
                                 return inOrder(a.name, b.name);
                             });
        } else {
            std::stable_sort(orders.begin(), orders.end(),
                             [&](const OrderHistoryOrder &a, const OrderHistoryOrder &b) {
                                 return inOrder(a.customerOrderNumber, b.customerOrderNumber);
                             });
        }
    }
};

QStringList idsOf(const QList<OrderHistoryItem> &items)
{
    QStringList ids;
    for (const OrderHistoryItem &item : items)
        ids.append(item.uniqueOrderId);
    return ids;
}

// One text per order, such as "PO-2:u1,u2": customer number, a colon, then item ids. Both
// membership and item order within each order compare as plain strings.
QStringList ordersOf(const QList<OrderHistoryOrder> &orders)
{
    QStringList texts;
    for (const OrderHistoryOrder &order : orders)
        texts.append(order.customerOrderNumber + u':' + idsOf(order.items.toList()).join(u','));
    return texts;
}

std::shared_ptr<UserDataNotifier> userWithShipTo(const QStringList &shipTo)
{
    auto userData = std::make_shared<UserDataNotifier>(nullptr);
    UserData user;
    user.email = u"a@b.example"_qs;
    user.customerNumber = u"1"_qs;
    // Always sets a list here; the empty list used by most rows means no ship-to filter.
    user.selectedShipToParties = shipTo;
    userData->setUserData(user);
    return userData;
}

// The rows the model must show for a state, one text per row.
QStringList expectedRows(const OrderHistoryState &state)
{
    // Card view starts with a gap row, and an unloaded state shows one loading row. Product sorts
    // list every item, with '*' when selected. Order sorts list order rows, with '+' when
    // expanded, followed by their items: always in list view, in card view only when expanded.
    // Request and end rows close every case.
    const bool cards = state.viewType == OrderHistoryViewType::card;
    QStringList rows;
    if (cards)
        rows.append(u"gap"_qs);
    if (!state.isLoaded()) {
        rows.append(u"loading"_qs);
    } else if (state.sortType.isProductSort()) {
        for (const OrderHistoryItem &item : *state.orderHistoryProducts)
            rows.append(item.uniqueOrderId + (item.selected ? u"*"_qs : QString()));
    } else {
        for (const OrderHistoryOrder &order : *state.orderHistory) {
            rows.append(u"order "_qs + order.orderNumber + (order.expanded ? u"+"_qs : QString()));
            if (!cards || order.expanded) {
                for (const OrderHistoryItem &item : order.items)
                    rows.append(item.uniqueOrderId + (item.selected ? u"*"_qs : QString()));
            }
        }
    }
    rows.append(u"request"_qs);
    rows.append(u"end"_qs);
    return rows;
}

QStringList modelRows(const OrderHistoryRowsModel &model)
{
    QStringList rows;
    // Reads each row's kind and roles into the same texts expectedRows produces, so a mismatch
    // shows as a differing row in the failure output.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        switch (model.rowAt(row).kind) {
        case Kind::topGap:
            rows.append(u"gap"_qs);
            break;
        case Kind::loading:
            rows.append(u"loading"_qs);
            break;
        case Kind::itemCard:
        case Kind::itemRow:
            rows.append(index.data(OrderHistoryRowsModel::UniqueOrderIdRole).toString()
                        + (index.data(OrderHistoryRowsModel::SelectedRole).toBool() ? u"*"_qs : QString()));
            break;
        case Kind::orderCard:
        case Kind::orderHeader:
            rows.append(u"order "_qs + index.data(OrderHistoryRowsModel::OrderNumberRole).toString()
                        + (index.data(OrderHistoryRowsModel::ExpandedRole).toBool() ? u"+"_qs : QString()));
            break;
        case Kind::productRequest:
            rows.append(u"request"_qs);
            break;
        case Kind::bottomGap:
            rows.append(u"end"_qs);
            break;
        }
    }
    return rows;
}

// Which shown list differs from the plain one ("" when none): identifiers
// first, so that a wrong membership or order reads as such.
QString shownDifference(const OrderHistoryState &state, const PlainHistory &plain)
{
    // Identifiers are compared first, then the per-order texts, then full field equality, so the
    // message names the coarsest difference found.
    if (idsOf(state.orderHistoryProducts->toList()) != idsOf(plain.items))
        return u" items or their order"_qs;
    if (ordersOf(state.orderHistory->toList()) != ordersOf(plain.orders))
        return u" orders or their order"_qs;
    if (state.orderHistoryProducts->toList() != plain.items)
        return u" an item's fields"_qs;
    if (state.orderHistory->toList() != plain.orders)
        return u" an order's fields"_qs;
    return {};
}

} // namespace

class TestOrderHistoryReference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void searchAndSortsMatchThePlainRules_data();
    void searchAndSortsMatchThePlainRules();
    void searchTypedUnderASortMatchesThePlainRules_data();
    void searchTypedUnderASortMatchesThePlainRules();
    void typingOnAndBackMatchesThePlainRules_data();
    void typingOnAndBackMatchesThePlainRules();
    void modelFollowsEveryStep();
};

void TestOrderHistoryReference::searchAndSortsMatchThePlainRules_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shipTo");
    QTest::addColumn<quint32>("seed");
    // Each row uses its own seed, so the rows cover different generated histories.
    QTest::newRow("everything") << QString() << QStringList() << 1u;
    QTest::newRow("name in another case") << u"ARG"_qs << QStringList() << 2u;
    QTest::newRow("accented name") << u"\u00E4r"_qs << QStringList() << 3u;
    QTest::newRow("order number, lower case") << u"ord-1"_qs << QStringList() << 4u;
    QTest::newRow("cylinder or order digits") << u"1"_qs << QStringList() << 5u;
    QTest::newRow("nothing found") << u"xyz"_qs << QStringList() << 6u;
    QTest::newRow("ship-to A") << QString() << QStringList{u"A"_qs} << 7u;
    QTest::newRow("ship-to A and C, searched") << u"o"_qs << QStringList{u"C"_qs, u"A"_qs} << 8u;
    // No generated product is at ship-to Q, so both shown lists must come out empty while the full
    // lists stay whole.
    QTest::newRow("ship-to nobody has") << QString() << QStringList{u"Q"_qs} << 9u;
}

void TestOrderHistoryReference::searchAndSortsMatchThePlainRules()
{
    QFETCH(QString, search);
    QFETCH(QStringList, shipTo);
    QFETCH(quint32, seed);
    const FullProductGroups groups = generatedGroups(seed);
    HistoryFixture history(userWithShipTo(shipTo));
    history.emit(groups);
    PlainHistory plain(groups);
    // Before any search the full lists equal the plain build field by field.
    QCOMPARE(history.state().originalOrderHistory->toList(), plain.allOrders);
    QCOMPARE(history.state().originalOrderHistoryProducts->toList(), plain.allItems);

    history.notifier->searchController().setText(search);
    // The plain lists are filtered under the notifier's current sort, so both sides start in the
    // same order.
    plain.filter(search, shipTo, history.state().sortType);
    // Each sort starts from the list the one before left, as on the page.
    for (const auto sort :
         {OrderHistorySortType::nameAsc, OrderHistorySortType::nameDesc, OrderHistorySortType::orderAsc,
          OrderHistorySortType::orderDesc, OrderHistorySortType::nameAsc, OrderHistorySortType::orderAsc}) {
        history.notifier->setSortType(sort);
        plain.sort(sort);
        // The sort's name labels the failure message, since the same sort appears twice in the
        // sequence.
        const QByteArray step = OrderHistorySortType(sort).toString().toUtf8();
        const QString difference = shownDifference(history.state(), plain);
        QVERIFY2(difference.isEmpty(), QByteArray(step + difference.toUtf8()).constData());
    }
    // The full lists never change with a search or a sort.
    QCOMPARE(history.state().originalOrderHistoryProducts->toList(), plain.allItems);
}

void TestOrderHistoryReference::searchTypedUnderASortMatchesThePlainRules_data()
{
    QTest::addColumn<int>("sortValue");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shipTo");
    QTest::newRow("name down, searched") << int(OrderHistorySortType::nameDesc) << u"1"_qs << QStringList();
    QTest::newRow("order up, searched") << int(OrderHistorySortType::orderAsc) << u"o"_qs << QStringList();
    QTest::newRow("order down, everything")
        << int(OrderHistorySortType::orderDesc) << QString() << QStringList();
    QTest::newRow("order down, ship-to A")
        << int(OrderHistorySortType::orderDesc) << QString() << QStringList{u"A"_qs};
    QTest::newRow("name down, ship-to C, searched")
        << int(OrderHistorySortType::nameDesc) << u"ar"_qs << QStringList{u"C"_qs};
    QTest::newRow("order up, ship-to B, searched")
        << int(OrderHistorySortType::orderAsc) << u"1"_qs << QStringList{u"B"_qs};
}

// A search filters lists kept in each sort's order: typed after a sort
// change (after another search, so the sort alone never decides), then
// deleted and typed again, it shows what the plain rules sort.
void TestOrderHistoryReference::searchTypedUnderASortMatchesThePlainRules()
{
    QFETCH(int, sortValue);
    const OrderHistorySortType sort(static_cast<OrderHistorySortType::Value>(sortValue));
    QFETCH(QString, search);
    QFETCH(QStringList, shipTo);
    const FullProductGroups groups = generatedGroups(11);
    HistoryFixture history(userWithShipTo(shipTo));
    history.emit(groups);
    PlainHistory plain(groups);
    history.notifier->setSortType(sort);
    for (const QString &text : {u"zz"_qs, search, QString(), search}) {
        history.notifier->searchController().setText(text);
        // Each text is compared against a fresh plain filter of the full lists under the same
        // sort.
        plain.filter(text, shipTo, sort);
        const QByteArray step = text.toUtf8();
        const QString difference = shownDifference(history.state(), plain);
        QVERIFY2(difference.isEmpty(), QByteArray(step + difference.toUtf8()).constData());
    }
}

void TestOrderHistoryReference::typingOnAndBackMatchesThePlainRules_data()
{
    // Steps: "t:" types a text, "s:" picks a sort, "p:" selects ship-to
    // parties, "e:" delivers generated groups anew, "x" expands the first
    // shown order.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("grows, shrinks, grows again")
        << QStringList{u"t:a"_qs, u"t:ar"_qs, u"t:arg"_qs, u"t:ar"_qs, u"t:a"_qs, u"t:"_qs, u"t:ar"_qs};
    QTest::newRow("takes another way after a shorter text")
        << QStringList{u"t:o"_qs, u"t:or"_qs, u"t:o"_qs, u"t:ox"_qs, u"t:or"_qs, u"t:xo"_qs, u"t:o"_qs};
    QTest::newRow("a text that no longer contains the last")
        << QStringList{u"t:1"_qs, u"t:12"_qs, u"t:2"_qs, u"t:12"_qs, u"t:1"_qs};
    QTest::newRow("cylinder digits across a sort")
        << QStringList{u"t:1"_qs, u"s:1"_qs, u"t:"_qs, u"t:1"_qs, u"t:12"_qs, u"s:2"_qs, u"t:1"_qs};
    QTest::newRow("order numbers across both order sorts")
        << QStringList{u"s:2"_qs, u"t:ord"_qs, u"t:ord-1"_qs, u"s:3"_qs, u"t:ord"_qs, u"t:ord-1"_qs};
    QTest::newRow("a ship-to selection between keys")
        << QStringList{u"t:a"_qs, u"t:ar"_qs, u"p:A"_qs, u"t:a"_qs, u"t:ar"_qs, u"p:B,C"_qs, u"t:a"_qs};
    QTest::newRow("a new delivery between keys")
        << QStringList{u"t:1"_qs, u"t:12"_qs, u"e:12"_qs, u"t:1"_qs, u"t:12"_qs, u"e:13"_qs, u"t:"_qs};
    QTest::newRow("an expansion is undone by typing back")
        << QStringList{u"s:2"_qs, u"t:o"_qs, u"t:or"_qs, u"x"_qs, u"t:o"_qs, u"t:or"_qs};
}

// The last searches are kept and narrowed: every step shows what a fresh
// search of the full lists shows.
void TestOrderHistoryReference::typingOnAndBackMatchesThePlainRules()
{
    QFETCH(QStringList, steps);
    QStringList shipTo;
    const std::shared_ptr<UserDataNotifier> userData = userWithShipTo(shipTo);
    HistoryFixture history(userData);
    FullProductGroups groups = generatedGroups(11);
    history.emit(groups);
    PlainHistory plain(groups);
    QString text;
    // Tracks the notifier's current sort, starting from its default, so that plain filtering
    // applies the same one.
    OrderHistorySortType sort = history.state().sortType;
    plain.filter(text, shipTo, sort);
    for (const QString &step : std::as_const(steps)) {
        const QString value = step.mid(2);
        if (step.startsWith(u"t:")) {
            text = value;
            history.notifier->searchController().setText(text);
        } else if (step.startsWith(u"s:")) {
            // The step's number is cast straight to the enum's Value.
            sort = static_cast<OrderHistorySortType::Value>(value.toInt());
            history.notifier->setSortType(sort);
            // A sort keeps the other list as it was.
            plain.sort(sort);
        } else if (step.startsWith(u"p:")) {
            shipTo = value.split(u',');
            UserData user = *userData->state();
            user.selectedShipToParties = shipTo;
            userData->setUserData(user);
            // After the user data changes the notifier is told to refilter; the plain side
            // refilters below with the new parties.
            history.notifier->filter();
        } else if (step.startsWith(u"e:")) {
            groups = generatedGroups(value.toUInt());
            history.emit(groups);
            // The plain side is rebuilt from the new groups; the next comparison checks the
            // notifier's rebuild against it.
            plain = PlainHistory(groups);
        } else {
            // Plain has no expansion flags, so the comparison is skipped here. The next typed step
            // must show the order unexpanded again to match.
            history.notifier->toggleExpanded(history.state().orderHistory->first().orderNumber);
            continue;
        }
        // After a sort the plain lists are only resorted; every other step refilters them from the
        // full lists.
        if (!step.startsWith(u"s:"))
            plain.filter(text, shipTo, sort);
        const QString difference = shownDifference(history.state(), plain);
        QVERIFY2(difference.isEmpty(), QByteArray(step.toUtf8() + difference.toUtf8()).constData());
    }
}

void TestOrderHistoryReference::modelFollowsEveryStep()
{
    HistoryFixture history;
    OrderHistoryRowsModel model;
    // QAbstractItemModelTester checks each change signal of the model for consistency and reports
    // failures through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every changed signal pushes the whole state into the model, so each step below exercises the
    // model's update from one state to the next.
    QObject::connect(history.notifier.get(), &NotifierBase::changed, &model,
                     [&] { model.setState(history.state()); });
    // For the unloaded state, expectedRows gives the loading row between the optional gap and the
    // request and end rows.
    QCOMPARE(modelRows(model), expectedRows(history.state()));

    const FullProductGroups groups = generatedGroups(11);
    const auto firstShownOrder = [&] { return history.state().orderHistory->first().orderNumber; };
    const auto lastShownItem = [&] { return history.state().orderHistoryProducts->last().uniqueOrderId; };
    // The steps run in order and each depends on the one before; for example, select takes the
    // last item shown after the search. The names label failures.
    const QList<std::pair<const char *, std::function<void()>>> steps{
        {"emission", [&] { history.emit(groups); }},
        {"search", [&] { history.notifier->searchController().setText(u"1"_qs); }},
        {"select", [&] { history.notifier->setSelected(lastShownItem()); }},
        {"sort descending", [&] { history.notifier->setSortType(OrderHistorySortType::nameDesc); }},
        {"order cards", [&] { history.notifier->setSortType(OrderHistorySortType::orderAsc); }},
        {"expand", [&] { history.notifier->toggleExpanded(firstShownOrder()); }},
        {"order list", [&] { history.notifier->toggleView(); }},
        {"select in order",
         [&] {
             history.notifier->setSelected(history.state().orderHistory->first().items.first().uniqueOrderId);
         }},
        {"sort orders descending", [&] { history.notifier->setSortType(OrderHistorySortType::orderDesc); }},
        {"smaller emission", [&] { history.emit(generatedGroups(12).mid(0, 5)); }},
        {"search cleared", [&] { history.notifier->searchController().setText(QString()); }},
        {"product list", [&] { history.notifier->setSortType(OrderHistorySortType::nameAsc); }},
        {"empty emission", [&] { history.emit({}); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        // After each step the model's rows must equal the rows expected from the same state.
        QVERIFY2(modelRows(model) == expectedRows(history.state()), name);
    }
}

KESTRIO_TEST_GUILESS_MAIN(TestOrderHistoryReference)
#include "tst_order_history_reference.moc"
