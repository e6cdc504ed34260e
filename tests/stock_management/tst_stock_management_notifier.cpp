/*
 * Drives StockManagementNotifier through its public calls and checks the state it publishes. Each
 * test builds a notifier over a UserDataNotifier from userWith and feeds it delivered groups with
 * receive or receiveLarge. It then changes the search text, sort type, view type, expanded groups,
 * selection or the user's ship-to selection. Finally it compares the shown material groups and
 * flat product list with what is expected. Here a change of the ship-to selection takes effect
 * through a call to filter() or a later search. Several tests drive two notifiers through
 * different call orders and require their whole states to be equal, so the order of calls must not
 * show in the result.
 */
#include "stock_fixture.h"

#include "api/strategies/demo/demo_strategy.h"
#include "common/user_data_notifier.h"
#include "stock_management/model/stock_item_counts.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "support/pool_hold.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QCoroTask>
#include <QSet>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::stock_fixture;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Four cylinders over three materials and two ship-to parties, each Item giving name, material
// number, cylinder number and ship-to. Oxygen (M100) has C-17 on S1 and C-18 on S2, Argon (M200)
// has X-5 on S2, and Nitrogen (M300) has OX-9 on S1. OX-9's cylinder number contains "ox" just as
// the name Oxygen does, so one text can match a group by name and another material's item by
// cylinder.
const QList<Item> kStock{
    {QStringLiteral("Oxygen"), QStringLiteral("M100"), QStringLiteral("C-17"), QStringLiteral("S1")},
    {QStringLiteral("Oxygen"), QStringLiteral("M100"), QStringLiteral("C-18"), QStringLiteral("S2")},
    {QStringLiteral("Argon"), QStringLiteral("M200"), QStringLiteral("X-5"), QStringLiteral("S2")},
    {QStringLiteral("Nitrogen"), QStringLiteral("M300"), QStringLiteral("OX-9"), QStringLiteral("S1")},
};

// An absent list and an empty one both give an empty QStringList, so a state still loading and one
// whose filter hid everything compare alike here; the groups' shown order is kept.
QStringList materialNumbers(const std::optional<QList<StockManagementMaterialGroup>> &groups)
{
    QStringList out;
    for (const StockManagementMaterialGroup &group : groups.value_or(QList<StockManagementMaterialGroup>()))
        out.append(group.materialNumber);
    return out;
}

// Collects the cylinder numbers of the flat product list in shown order, reading an absent list as
// empty.
QStringList cylinders(const std::optional<SharedRecordList<StockManagementProduct>> &products)
{
    QStringList out;
    for (const StockManagementProduct &product :
         products.value_or(SharedRecordList<StockManagementProduct>()))
        out.append(product.cylinderNumber());
    return out;
}

// The returned notifier is shared with the StockManagementNotifier under test, so a test can later
// replace its user to change the ship-to selection; the shipToSelection rows show that nullopt,
// like an empty list, leaves every item shown.
std::shared_ptr<UserDataNotifier> userWith(std::optional<QStringList> selection)
{
    auto users = std::make_shared<UserDataNotifier>(nullptr);
    UserData user;
    user.email = QStringLiteral("a@b.example");
    user.customerNumber = QStringLiteral("1");
    user.selectedShipToParties = std::move(selection);
    users->setUserData(user);
    return users;
}

} // namespace

// Each slot builds its own notifiers, so no state carries from one test into the next.
class TestStockManagementNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test-only locations for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void searchRules_data();
    void searchRules();
    void aLargeDeliveryIsBuiltAsOnTheUiThread();
    void narrowingSearchMatchesFullSearch_data();
    void narrowingSearchMatchesFullSearch();
    void beforeFirstDeliveryNothingHappens();
    void sortIsCaseSensitiveAndStable_data();
    void sortIsCaseSensitiveAndStable();
    void shipToSelection_data();
    void shipToSelection();
    void shipToSelectionOverDemonstrationData();
    void groupsSortByTheirOwnName();
    void searchedCardsKeepTheNameOrder_data();
    void searchedCardsKeepTheNameOrder();
    void textForms();
    void listFollowsEachDelivery();
    void expandAndSelectLastUntilFilter();
    void emissionCarriesOverShownState();
    void selectingKeepsShownRows();
    void lookUpSearchesWholeStock();
    void countsPerStatus();
};

void TestStockManagementNotifier::searchRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("items");
    const QString m100 = QStringLiteral("M100"), m200 = QStringLiteral("M200"), m300 = QStringLiteral("M300");
    // Empty text shows all three groups and all four items; the expected groups are alphabetical
    // only because searchRules sorts what is shown before comparing.
    QTest::newRow("empty shows everything") << QString() << QStringList{m100, m200, m300}
                                            << QStringList{QStringLiteral("C-17"), QStringLiteral("C-18"),
                                                           QStringLiteral("X-5"), QStringLiteral("OX-9")};
    // Groups match by name, items by name or cylinder number: "ox" finds
    // Oxygen's group and items, and the Nitrogen cylinder OX-9 but not its group.
    QTest::newRow("name, ignoring case")
        << QStringLiteral("ox") << QStringList{m100}
        << QStringList{QStringLiteral("C-17"), QStringLiteral("C-18"), QStringLiteral("OX-9")};
    // "m2" is contained in M200 but in no name or cylinder number, so only the group appears and
    // the flat list stays empty: items are not matched by material number.
    QTest::newRow("material number: group only")
        << QStringLiteral("m2") << QStringList{m200} << QStringList{};
    // The lower-case text still finds cylinder X-5, so case is ignored for cylinder numbers too,
    // while no group name or material number contains it.
    QTest::newRow("cylinder number: item only")
        << QStringLiteral("x-5") << QStringList{} << QStringList{QStringLiteral("X-5")};
    // The trailing space is kept, and no name contains "argon " with a space, so nothing matches.
    QTest::newRow("not trimmed") << QStringLiteral("argon ") << QStringList{} << QStringList{};
    QTest::newRow("nothing") << QStringLiteral("zz") << QStringList{} << QStringList{};
}

void TestStockManagementNotifier::searchRules()
{
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, items);
    // No ship-to selection, so only the text decides what is shown.
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.receive(stock_fixture::groups(kStock));
    notifier.setSearchText(text);
    QStringList shownGroups = materialNumbers(notifier.state().materialGroups);
    // Cards come in name order, Argon, Nitrogen, Oxygen, that is M200, M300, M100; sorting makes
    // the expectation independent of that order.
    shownGroups.sort();
    QCOMPARE(shownGroups, groups);
    // The flat list is sorted only in the list view.
    notifier.toggleViewType();
    QSet<QString> shownItems;
    for (const QString &cylinder : cylinders(notifier.state().products))
        shownItems.insert(cylinder);
    QCOMPARE(shownItems, QSet<QString>(items.cbegin(), items.cend()));
    // A matched group keeps all its items, not only those the text matched.
    for (const StockManagementMaterialGroup &group : *notifier.state().materialGroups) {
        if (group.materialNumber == QStringLiteral("M100"))
            QCOMPARE(group.products.size(), 2);
    }
}

void TestStockManagementNotifier::narrowingSearchMatchesFullSearch_data()
{
    // Rows cross view type, sort direction and a ship-to selection of S1, so narrowing is checked
    // under each setting that changes what is shown.
    QTest::addColumn<bool>("listView");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<std::optional<QStringList>>("shipTo");
    QTest::newRow("list") << true << false << std::optional<QStringList>();
    QTest::newRow("cards") << false << false << std::optional<QStringList>();
    QTest::newRow("list, descending") << true << true << std::optional<QStringList>();
    QTest::newRow("cards, descending") << false << true << std::optional<QStringList>();
    QTest::newRow("list, one ship-to") << true << false << std::optional<QStringList>(QStringList{u"S1"_s});
    QTest::newRow("cards, one ship-to, descending")
        << false << true << std::optional<QStringList>(QStringList{u"S1"_s});
}

void TestStockManagementNotifier::narrowingSearchMatchesFullSearch()
{
    QFETCH(bool, listView);
    QFETCH(bool, descending);
    QFETCH(std::optional<QStringList>, shipTo);
    // toggleViewType flips between the two views, so it is called only when the current view is
    // not the wanted one; filter() then applies the ship-to selection just set.
    const auto setUp = [&](StockManagementNotifier &notifier, UserDataNotifier &users) {
        if (listView != (notifier.state().viewType == StockManagementViewType::list))
            notifier.toggleViewType();
        if (descending)
            notifier.setSortType(StockManagementSortType::nameDesc);
        UserData user = *users.state();
        user.selectedShipToParties = shipTo;
        users.setUserData(user);
        notifier.filter();
    };
    // Typing on narrows the last matches, made before the view, sort and
    // ship-to changed; deleting searches everything again.
    auto typedUsers = userWith(std::nullopt);
    // typed searches "o" before setUp, so its last matches were made in the card view, ascending,
    // with no ship-to selection. The loop then types texts that extend the last one ("ox", "oxy"),
    // shorten it ("o") or replace it ("-", "x-", "x-1"). After each step, a fresh notifier set up
    // first and searched once must show the same state.
    StockManagementNotifier typed(typedUsers);
    typed.receive(groups(kStock));
    typed.setSearchText(u"o"_s);
    setUp(typed, *typedUsers);
    for (const QString &text : {u"o"_s, u"ox"_s, u"oxy"_s, u"o"_s, u"-"_s, u"x-"_s, u"x-1"_s}) {
        typed.setSearchText(text);
        auto freshUsers = userWith(std::nullopt);
        StockManagementNotifier fresh(freshUsers);
        fresh.receive(groups(kStock));
        setUp(fresh, *freshUsers);
        fresh.setSearchText(text);
        // Whole-state equality covers shown and original groups and products with their order, not
        // only what is visible.
        QCOMPARE(typed.state(), fresh.state());
    }
}

// kStock and enough cylinders of one more material to be built on a worker
// thread; those share their columns, as the items of a fetch do.
static FullProductGroups largeStock()
{
    // The kStock items are built one by one with product().
    FullProductList products;
    for (const Item &item : kStock)
        products.append(product(item));
    QList<DeliveryElement> padding;
    // Pads with Xenon cylinders until kStock plus padding holds exactly kBuiltAtOnce items; with
    // kBuiltAtOnce at 10, for example, six items P-0 to P-5 would be added, and none if kStock
    // already reached it.
    for (qsizetype i = 0; products.size() + padding.size() < StockManagementNotifier::kBuiltAtOnce; ++i) {
        DeliveryElement element;
        element.materialNumber = u"M900"_s;
        element.materialName = u"Xenon"_s;
        // The running index gives every padding cylinder a distinct number.
        element.cylinderNumber = u"P-"_s + QString::number(i);
        element.shipTo = u"S1"_s;
        // direction true is the flag shipToSelectionOverDemonstrationData keeps as stocked.
        element.direction = true;
        element.deliveryDate = u"20240102"_s;
        element.orderNumber = u"O-P"_s;
        padding.append(element);
    }
    // Unlike the kStock items, the padding goes through fromDeliveries and join as one batch.
    products.append(ProductLists::join(ProductLists::fromDeliveries(DeliveryElements(padding)), {}));
    // The predicate accepts every product, so grouping by material number drops none.
    return ProductLists::groupByMaterialNumber(products, [](const FullProduct &) { return true; });
}

void TestStockManagementNotifier::aLargeDeliveryIsBuiltAsOnTheUiThread()
{
    // count is the number of items the large delivery holds over all its groups.
    const FullProductGroups items = largeStock();
    qsizetype count = 0;
    for (const FullProductList &group : items)
        count += group.size();
    // atOnce takes the same delivery through receive and is the reference. Both notifiers first
    // get kStock, open M100 and select U-C-18, so the final comparison also checks that this shown
    // state is carried over alike.
    StockManagementNotifier atOnce(userWith(std::nullopt));
    atOnce.receive(groups(kStock));
    atOnce.toggleExpanded(u"M100"_s);
    atOnce.setSelected(u"U-C-18"_s);
    atOnce.receive(items);

    StockManagementNotifier later(userWith(std::nullopt));
    later.receive(groups(kStock));
    later.toggleExpanded(u"M100"_s);
    later.setSelected(u"U-C-18"_s);
    {
        // A worker done before the notifier awaits it hands its lists over at once.
        test::PoolHold pool;
        later.receiveLarge(items);
        QCOMPARE(later.state().originalProducts->size(), kStock.size()); // still being built
    }
    // After the PoolHold scope has ended, QTRY_COMPARE runs the event loop until the built lists
    // have replaced kStock's.
    QTRY_COMPARE(later.state().originalProducts->size(), count);
    // Equality with atOnce means the worker path gave the same groups, order, open card and
    // selection as the synchronous one.
    QCOMPARE(later.state(), atOnce.state());

    // The same delivery again changes nothing: not even the lists are replaced.
    StockManagementNotifier plain(userWith(std::nullopt));
    // plain starts without a delivery and is waited on until loading ends, so the second
    // receiveLarge meets an equal delivery already shown.
    plain.receiveLarge(items);
    QTRY_VERIFY(!plain.state().isLoading());
    const StockManagementState before = plain.state();
    // The spy records every change signal the repeated delivery causes.
    QSignalSpy changed(&plain, &NotifierBase::changed);
    plain.receiveLarge(items);
    // Whatever the worker still builds has been built and handed over.
    QThreadPool::globalInstance()->waitForDone();
    test::runQueued();
    QCOMPARE(changed.size(), 0);
    // Equal constData pointers show the original list is the very storage kept before, not an
    // equal copy put in its place.
    QVERIFY(plain.state().originalProducts->constData() == before.originalProducts->constData());
}

void TestStockManagementNotifier::beforeFirstDeliveryNothingHappens()
{
    // Every call below comes before the first delivery.
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.setSearchText(QStringLiteral("argon"));
    notifier.toggleExpanded(QStringLiteral("M200"));
    notifier.setSelected(QStringLiteral("U-X-5"));
    notifier.setSortType(StockManagementSortType::nameDesc);
    // Still loading after these calls, yet the chosen sort type is kept and a look-up finds
    // nothing.
    QVERIFY(notifier.state().isLoading());
    QCOMPARE(notifier.state().sortType, StockManagementSortType(StockManagementSortType::nameDesc));
    QCOMPARE(notifier.getSimpleProductInfoByMaterialNumberAndSgUnique(QStringLiteral("M200"), std::nullopt),
             std::nullopt);
    // The first delivery filters with the text typed meanwhile.
    notifier.receive(groups(kStock));
    // The text "argon" typed earlier leaves only Argon's group M200.
    QCOMPARE(materialNumbers(notifier.state().materialGroups), QStringList{QStringLiteral("M200")});
    // The earlier toggleExpanded of M200 left no mark: the card arrives closed.
    QVERIFY(!notifier.state().materialGroups->first().expanded);
}

void TestStockManagementNotifier::sortIsCaseSensitiveAndStable_data()
{
    QTest::addColumn<bool>("listView");
    QTest::newRow("cards") << false;
    QTest::newRow("list") << true;
}

void TestStockManagementNotifier::sortIsCaseSensitiveAndStable()
{
    QFETCH(bool, listView);
    StockManagementNotifier notifier(userWith(std::nullopt));
    // Three fields give name, material number and cylinder number, with no ship-to. Comparing
    // case-sensitively puts upper-case before lower-case letters, so ascending gives Alpha (M3),
    // Zulu (M4), alpha (M2), alpha (M5), beta (M1).
    notifier.receive(groups({
        {QStringLiteral("beta"), QStringLiteral("M1"), QStringLiteral("1")},
        {QStringLiteral("alpha"), QStringLiteral("M2"), QStringLiteral("2")},
        {QStringLiteral("Alpha"), QStringLiteral("M3"), QStringLiteral("3")},
        {QStringLiteral("Zulu"), QStringLiteral("M4"), QStringLiteral("4")},
        {QStringLiteral("alpha"), QStringLiteral("M5"), QStringLiteral("5")},
    }));
    // One toggle leaves the card view the notifier starts in.
    if (listView)
        notifier.toggleViewType();
    // Reads cylinder numbers in the list view and material numbers in cards, so one expectation
    // per order serves both rows.
    const auto shown = [&notifier, listView] {
        if (listView)
            return cylinders(notifier.state().products);
        return materialNumbers(notifier.state().materialGroups);
    };
    // Every upper-case letter before every lower-case one; equal names keep
    // the delivered order.
    const QStringList ascending = listView ? QStringList{u"3"_s, u"4"_s, u"2"_s, u"5"_s, u"1"_s}
                                           : QStringList{u"M3"_s, u"M4"_s, u"M2"_s, u"M5"_s, u"M1"_s};
    QCOMPARE(shown(), ascending);
    // Descending gives beta, alpha (M2), alpha (M5), Zulu, Alpha: the names reverse but the two
    // alphas keep their delivered order M2 before M5 in both directions.
    notifier.setSortType(StockManagementSortType::nameDesc);
    const QStringList descending = listView ? QStringList{u"1"_s, u"2"_s, u"5"_s, u"4"_s, u"3"_s}
                                            : QStringList{u"M1"_s, u"M2"_s, u"M5"_s, u"M4"_s, u"M3"_s};
    QCOMPARE(shown(), descending);
    // Filtering again keeps the chosen order.
    notifier.setSearchText(QStringLiteral("a"));
    // Ignoring case, "a" matches alpha, Alpha and beta but not Zulu, and beta still leads in
    // descending order.
    QCOMPARE(shown().first(), listView ? u"1"_s : u"M1"_s);
}

void TestStockManagementNotifier::shipToSelection_data()
{
    // Expectations are compared in shown order: cards by name and, in the card view, the flat list
    // in delivered order.
    QTest::addColumn<std::optional<QStringList>>("selection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("none") << std::optional<QStringList>() << QString()
                          << QStringList{u"M200"_s, u"M300"_s, u"M100"_s}
                          << QStringList{u"C-17"_s, u"C-18"_s, u"X-5"_s, u"OX-9"_s};
    // An empty selection shows the same as none.
    QTest::newRow("empty selection shows all") << std::optional<QStringList>(QStringList{}) << QString()
                                               << QStringList{u"M200"_s, u"M300"_s, u"M100"_s}
                                               << QStringList{u"C-17"_s, u"C-18"_s, u"X-5"_s, u"OX-9"_s};
    // S2 holds C-18 and X-5; Nitrogen's only cylinder is on S1, so its card goes, and Oxygen's
    // card stays with C-18 alone.
    QTest::newRow("S2 drops Nitrogen")
        << std::optional<QStringList>(QStringList{u"S2"_s}) << QString() << QStringList{u"M200"_s, u"M100"_s}
        << QStringList{u"C-18"_s, u"X-5"_s};
    // No item is on S9, so no group and no item remains.
    QTest::newRow("matches nothing") << std::optional<QStringList>(QStringList{u"S9"_s}) << QString()
                                     << QStringList{} << QStringList{};
    // On S1 remain C-17 and OX-9; "ox" matches Oxygen by name and OX-9 by cylinder number, but
    // Nitrogen's card, whose name and number lack it, stays hidden.
    QTest::newRow("with text") << std::optional<QStringList>(QStringList{u"S1"_s}) << u"ox"_s
                               << QStringList{u"M100"_s} << QStringList{u"C-17"_s, u"OX-9"_s};
}

void TestStockManagementNotifier::shipToSelection()
{
    QFETCH(std::optional<QStringList>, selection);
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, items);
    auto users = userWith(std::nullopt);
    StockManagementNotifier notifier(users);
    notifier.receive(stock_fixture::groups(kStock));
    notifier.setSearchText(text);
    UserData user = *users->state();
    user.selectedShipToParties = selection;
    users->setUserData(user);
    // filter() applies the selection just set on the shared user notifier.
    notifier.filter();
    QCOMPARE(materialNumbers(notifier.state().materialGroups), groups);
    QCOMPARE(cylinders(notifier.state().products), items);
    // The counts of a group cover only the selected ship-to parties.
    if (selection == QStringList{u"S2"_s})
        QCOMPARE(StockItemCounts::of(notifier.state().materialGroups->last().products).total, 1);
}

// A group of several names sorts under the name it shows (its first delivered item's),
// also when the ship-to selection leaves another of its items first.
void TestStockManagementNotifier::groupsSortByTheirOwnName()
{
    // With S2 selected, M1 shows only Acid mix yet keeps the name Zinc mix. Ascending, Mid gas
    // (M2) comes before Zinc mix (M1), while sorting by Acid mix would have put M1 first.
    auto users = userWith(QStringList{u"S2"_s});
    StockManagementNotifier notifier(users);
    notifier.receive(groups({
        {u"Zinc mix"_s, u"M1"_s, u"1"_s, u"S1"_s},
        {u"Acid mix"_s, u"M1"_s, u"2"_s, u"S2"_s},
        {u"Mid gas"_s, u"M2"_s, u"3"_s, u"S2"_s},
    }));
    const StockManagementMaterialGroup &mixes = notifier.state().materialGroups->last();
    QCOMPARE(mixes.name, u"Zinc mix"_s);
    QCOMPARE(mixes.products.first().name(), u"Acid mix"_s);
    QCOMPARE(materialNumbers(notifier.state().materialGroups), (QStringList{u"M2"_s, u"M1"_s}));
    // Descending puts Zinc mix, and so M1, first.
    notifier.setSortType(StockManagementSortType::nameDesc);
    QCOMPARE(materialNumbers(notifier.state().materialGroups), (QStringList{u"M1"_s, u"M2"_s}));
    QCOMPARE(notifier.state().materialGroups->first().name, u"Zinc mix"_s);
}

void TestStockManagementNotifier::searchedCardsKeepTheNameOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<std::optional<QStringList>>("shipTo");
    QTest::addColumn<QStringList>("groups");
    // An empty optional is no ship-to selection.
    const std::optional<QStringList> everywhere;
    // Names: Acid (M2, M4) < Mid gas (M3) < Zinc mix (M1); equal names keep the
    // delivered order either way.
    QTest::newRow("everything") << QString() << false << everywhere
                                << QStringList{u"M2"_s, u"M4"_s, u"M3"_s, u"M1"_s};
    QTest::newRow("everything, descending")
        << QString() << true << everywhere << QStringList{u"M1"_s, u"M3"_s, u"M2"_s, u"M4"_s};
    // "a" matches Acid and Mid gas but not Zinc mix, so M1 drops out and M2, M4, M3 keep name
    // order.
    QTest::newRow("searched") << u"a"_s << false << everywhere << QStringList{u"M2"_s, u"M4"_s, u"M3"_s};
    QTest::newRow("searched, descending")
        << u"a"_s << true << everywhere << QStringList{u"M3"_s, u"M2"_s, u"M4"_s};
    // Of the "a" matches only the two Acid groups are on S1; descending keeps them in delivered
    // order M2, M4.
    QTest::newRow("searched, one ship-to, descending")
        << u"a"_s << true << std::optional<QStringList>(QStringList{u"S1"_s})
        << QStringList{u"M2"_s, u"M4"_s};
    // On S2 are Zinc mix (M1) and Mid gas (M3), and descending puts Zinc mix first.
    QTest::newRow("everything, one ship-to, descending")
        << QString() << true << std::optional<QStringList>(QStringList{u"S2"_s})
        << QStringList{u"M1"_s, u"M3"_s};
}

void TestStockManagementNotifier::searchedCardsKeepTheNameOrder()
{
    QFETCH(QString, text);
    QFETCH(bool, descending);
    QFETCH(std::optional<QStringList>, shipTo);
    QFETCH(QStringList, groups);
    // The ship-to selection is set on the user before any delivery.
    StockManagementNotifier notifier(userWith(shipTo));
    notifier.receive(stock_fixture::groups({
        {u"Zinc mix"_s, u"M1"_s, u"1"_s, u"S2"_s},
        {u"Acid"_s, u"M2"_s, u"12"_s, u"S1"_s},
        {u"Mid gas"_s, u"M3"_s, u"13"_s, u"S2"_s},
        {u"Acid"_s, u"M4"_s, u"14"_s, u"S1"_s},
    }));
    if (descending)
        notifier.setSortType(StockManagementSortType::nameDesc);
    // Typed, then once more after the view went to the list and back.
    for (int round = 0; round < 2; ++round) {
        // Each round starts from the matches of "x", Zinc mix only, rather than from the previous
        // result. Toggling twice returns to the card view, so the second round checks that a view
        // change leaves the card order alone.
        notifier.setSearchText(u"x"_s);
        notifier.setSearchText(text);
        QCOMPARE(materialNumbers(notifier.state().materialGroups), groups);
        notifier.toggleViewType();
        notifier.toggleViewType();
    }
}

void TestStockManagementNotifier::textForms()
{
    StockManagementNotifier notifier(userWith(std::nullopt));
    // Before any delivery every list prints as null and each enum value prints with its type name.
    QCOMPARE(notifier.state().toString(),
             u"StockManagementState(viewType: StockManagementViewType.card, sortType: "
             "StockManagementSortType.nameAsc, materialGroups: null, products: null, originalMaterialGroups: "
             "null, originalProducts: null)"_s);
    // One Argon item gives one group with one product, so each list below holds one entry.
    notifier.receive(groups({{u"Argon"_s, u"M2"_s, u"7"_s}}));
    notifier.toggleViewType();
    notifier.setSortType(StockManagementSortType::nameDesc);
    const StockManagementMaterialGroup &group = notifier.state().materialGroups->first();
    const QString product = group.products.first().toString();
    // Only the start of the product's text is fixed; its full form is reused in the expected
    // strings below.
    QVERIFY(product.startsWith(u"StockManagementProduct(name: Argon, "_s));
    QCOMPARE(group.toString(),
             u"StockManagementMaterialGroup(name: Argon, materialNumber: M2, expanded: false, "
             "products: ["_s
                 + product + u"])"_s);
    // The state prints view type, sort type, shown groups, shown products and the two original
    // lists; with no search or ship-to selection the shown and original lists print alike.
    QCOMPARE(notifier.state().toString(),
             u"StockManagementState(viewType: StockManagementViewType.list, sortType: "
             "StockManagementSortType.nameDesc, materialGroups: ["_s
                 + group.toString() + u"], products: ["_s + product + u"], originalMaterialGroups: ["_s
                 + group.toString() + u"], originalProducts: ["_s + product + u"])"_s);
}

void TestStockManagementNotifier::shipToSelectionOverDemonstrationData()
{
    DemoStrategy demo({u"qelvo@demo.example"_s, u"900001"_s}, {u"eorder@demo.example"_s, u"900002"_s}, 0ms);
    // QCoro::waitFor blocks until the deliveries coroutine has finished.
    const DeliveryResult result =
        QCoro::waitFor(demo.deliveries(u"DMO"_s, std::nullopt, std::nullopt, QString()));
    QVERIFY(result.success);
    FullProductList stocked;
    QMap<QString, int> perShipTo;
    for (const DeliveryElement &element : result.data->elements) {
        const FullProduct product = FullProduct::fromRepoProductAndProductDocumentation(
            RepoProduct(element, RepoProduct::generateOrderID(element)), std::nullopt);
        // Only elements whose direction is true are kept as stocked, a missing direction counting
        // as false; perShipTo counts them per party.
        if (product.direction().value_or(false)) {
            stocked.append(product);
            ++perShipTo[product.shipTo()];
        }
    }
    // At least two parties are needed, so that selecting one hides something.
    QVERIFY(perShipTo.size() >= 2);
    // QMap keeps its keys sorted, so firstKey is the smallest party and first() its count.
    auto users = userWith(QStringList{perShipTo.firstKey()});
    StockManagementNotifier notifier(users);
    notifier.receive(ProductLists::groupByMaterialNumber(stocked, [](const FullProduct &) { return true; }));
    QCOMPARE(notifier.state().products->size(), perShipTo.first());
    qsizetype inGroups = 0;
    // The selection may leave no card empty, and every item shown in a card must be on the
    // selected party.
    for (const StockManagementMaterialGroup &group : *notifier.state().materialGroups) {
        QVERIFY(!group.products.isEmpty());
        for (const StockManagementProduct &product : group.products) {
            QCOMPARE(product.shipTo(), perShipTo.firstKey());
            ++inGroups;
        }
    }
    QCOMPARE(inGroups, perShipTo.first());
    // Clearing the selection shows every stocked cylinder again.
    UserData user = *users->state();
    user.selectedShipToParties = QStringList{};
    users->setUserData(user);
    notifier.filter();
    QCOMPARE(notifier.state().products->size(), stocked.size());
}

// The list view's name order and ship-to look-ups are kept per delivery: a
// new delivery must not be shown through the last one's.
void TestStockManagementNotifier::listFollowsEachDelivery()
{
    auto users = userWith(std::nullopt);
    StockManagementNotifier notifier(users);
    // The list view is chosen before the first delivery.
    notifier.toggleViewType();
    notifier.receive(groups(kStock));
    // The list is sorted by name: Argon's X-5, Nitrogen's OX-9, then Oxygen's C-17 and C-18 in
    // delivered order.
    QCOMPARE(cylinders(notifier.state().products), (QStringList{u"X-5"_s, u"OX-9"_s, u"C-17"_s, u"C-18"_s}));
    notifier.receive(groups({
        {u"Helium"_s, u"M400"_s, u"H-1"_s, u"S1"_s},
        {u"Argon"_s, u"M200"_s, u"X-6"_s, u"S3"_s},
        {u"Argon"_s, u"M200"_s, u"X-7"_s, u"S1"_s},
    }));
    // Only the new delivery shows: Argon's X-6 and X-7 before Helium's H-1.
    QCOMPARE(cylinders(notifier.state().products), (QStringList{u"X-6"_s, u"X-7"_s, u"H-1"_s}));
    notifier.setSortType(StockManagementSortType::nameDesc);
    UserData user = *users->state();
    user.selectedShipToParties = QStringList{u"S1"_s, u"S2"_s};
    users->setUserData(user);
    notifier.filter();
    // With S1 and S2 selected, X-6 on S3 drops; S2 items existed only in the earlier delivery, so
    // nothing of it may come back, and descending puts Helium before Argon.
    QCOMPARE(cylinders(notifier.state().products), (QStringList{u"H-1"_s, u"X-7"_s}));
    // "x" matches X-7's cylinder number but nothing of Helium.
    notifier.setSearchText(u"x"_s);
    QCOMPARE(cylinders(notifier.state().products), QStringList{u"X-7"_s});
    user.selectedShipToParties = std::nullopt;
    users->setUserData(user);
    // The selection is cleared on the user and the emptied search filters again: Helium, then
    // Argon's X-6 and X-7 in delivered order.
    notifier.setSearchText(QString());
    QCOMPARE(cylinders(notifier.state().products), (QStringList{u"H-1"_s, u"X-6"_s, u"X-7"_s}));
}

void TestStockManagementNotifier::expandAndSelectLastUntilFilter()
{
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.receive(groups(kStock));
    notifier.toggleExpanded(u"M100"_s);
    notifier.setSelected(u"U-C-18"_s);
    // Returns a copy of the M100 card, or an empty group if it is not shown.
    const auto group = [&notifier] {
        for (const StockManagementMaterialGroup &g : *notifier.state().materialGroups) {
            if (g.materialNumber == u"M100"_s)
                return g;
        }
        return StockManagementMaterialGroup{};
    };
    QVERIFY(group().expanded);
    // Index 1 of Oxygen's items is C-18, the one U-C-18 selected.
    QVERIFY(group().products.at(1).selected());
    QVERIFY(!group().products.at(0).selected());
    // Typing starts again from the delivered groups: closed and unselected.
    notifier.setSearchText(u"o"_s);
    QVERIFY(!group().expanded);
    QVERIFY(!group().products.at(1).selected());
    // Toggling twice closes it again; the delivered groups never change.
    notifier.toggleExpanded(u"M100"_s);
    notifier.toggleExpanded(u"M100"_s);
    QVERIFY(!group().expanded);
    QVERIFY(!notifier.state().originalMaterialGroups->first().expanded);
}

void TestStockManagementNotifier::emissionCarriesOverShownState()
{
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.receive(groups(kStock));
    notifier.toggleExpanded(u"M100"_s);
    notifier.setSelected(u"U-C-17"_s);
    // The same stock arriving again keeps M100 open and C-17 selected.
    notifier.receive(groups(kStock));
    // Oxygen sorts last after Argon and Nitrogen.
    const StockManagementMaterialGroup &oxygen = notifier.state().materialGroups->last();
    QCOMPARE(oxygen.materialNumber, u"M100"_s);
    QVERIFY(oxygen.expanded);
    QVERIFY(oxygen.products.first().selected());
    // A group hidden by the text when the stock arrives comes back closed.
    notifier.setSearchText(u"argon"_s);
    notifier.receive(groups(kStock));
    notifier.setSearchText(QString());
    QVERIFY(!notifier.state().materialGroups->last().expanded);
    QVERIFY(!notifier.state().materialGroups->last().products.first().selected());
}

void TestStockManagementNotifier::selectingKeepsShownRows()
{
    // A search that matched a cylinder number only: the tapped row stays.
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.receive(groups(kStock));
    notifier.toggleViewType();
    notifier.setSearchText(u"x-5"_s);
    // X-5 is shown only because its cylinder number matched; selecting it must not filter it away.
    notifier.setSelected(u"U-X-5"_s);
    QCOMPARE(cylinders(notifier.state().products), QStringList{u"X-5"_s});
    QVERIFY(notifier.state().products->first().selected());
    // Selecting U-C-17, which the text hides, clears X-5's selection while X-5 stays shown.
    notifier.setSelected(u"U-C-17"_s);
    QVERIFY(!notifier.state().products->first().selected());

    // A card that the ship-to selection cut shows a part of the delivered
    // items: selecting in it leaves the delivered items as they came.
    auto users = userWith(QStringList{u"S1"_s});
    StockManagementNotifier cards(users);
    cards.receive(groups(kStock));
    // S1 and "ox" leave the Oxygen card with C-17 only, as C-18 is on S2, and the flat list with
    // C-17 and Nitrogen's OX-9 in delivered order.
    cards.setSearchText(u"ox"_s);
    cards.setSelected(u"U-C-17"_s);
    QCOMPARE(cards.state().materialGroups->size(), 1);
    const StockManagementMaterialGroup &oxygen = cards.state().materialGroups->first();
    QCOMPARE(oxygen.materialNumber, u"M100"_s);
    QCOMPARE(oxygen.products.size(), 1);
    QVERIFY(oxygen.products.first().selected());
    QCOMPARE(cylinders(cards.state().products), (QStringList{u"C-17"_s, u"OX-9"_s}));
    QVERIFY(cards.state().products->first().selected());
    QVERIFY(!cards.state().products->last().selected());
    // Only the shown copies carry the selection; originalProducts stays unselected.
    for (const StockManagementProduct &item : *cards.state().originalProducts)
        QVERIFY(!item.selected());
}

void TestStockManagementNotifier::lookUpSearchesWholeStock()
{
    // Only S1 is selected, and the search below hides everything but Nitrogen.
    StockManagementNotifier notifier(userWith(QStringList{u"S1"_s}));
    QList<Item> items = kStock;
    // The last of the seven fields is the value passed as the look-up's second argument below.
    items.append({u"Calibration mix"_s, u"8901"_s, u"L-1"_s, u"S2"_s, u"1"_s, u"0"_s, u"SG7"_s});
    notifier.receive(groups(items));
    notifier.setSearchText(u"nitrogen"_s);
    // Hidden by the text and by the ship-to selection, found all the same.
    QCOMPARE(notifier.getSimpleProductInfoByMaterialNumberAndSgUnique(u"M200"_s, std::nullopt),
             (SimpleProductInfo{SimpleProductType::normal, u"Argon"_s}));
    // The second argument must equal the item's own value: 8901 is found with SG7 and reported as
    // a lab-line product.
    QCOMPARE(notifier.getSimpleProductInfoByMaterialNumberAndSgUnique(u"8901"_s, u"SG7"_s),
             (SimpleProductInfo{SimpleProductType::labLine, u"Calibration mix"_s}));
    // None matches none only.
    QCOMPARE(notifier.getSimpleProductInfoByMaterialNumberAndSgUnique(u"8901"_s, std::nullopt), std::nullopt);
    // M200's item has no such value, so asking with SG7 finds nothing.
    QCOMPARE(notifier.getSimpleProductInfoByMaterialNumberAndSgUnique(u"M200"_s, u"SG7"_s), std::nullopt);
}

void TestStockManagementNotifier::countsPerStatus()
{
    // Four Oxygen cylinders in one card, differing in their last two fields; the S2 one counts too
    // since nothing is selected.
    StockManagementNotifier notifier(userWith(std::nullopt));
    notifier.receive(groups({
        {u"Oxygen"_s, u"M1"_s, u"1"_s, u"S1"_s, u"1"_s, u"0"_s},
        {u"Oxygen"_s, u"M1"_s, u"2"_s, u"S1"_s, u"1"_s, u"0"_s},
        {u"Oxygen"_s, u"M1"_s, u"3"_s, u"S1"_s, u"0"_s, u"0"_s},
        {u"Oxygen"_s, u"M1"_s, u"4"_s, u"S2"_s, u"0"_s, u"1"_s},
    }));
    // The total of 4 equals the three other counts 2, 1 and 1 added, so each cylinder falls under
    // exactly one status.
    QCOMPARE(StockItemCounts::of(notifier.state().materialGroups->first().products),
             (StockItemCounts{4, 2, 1, 1}));
}

KESTRIO_TEST_GUILESS_MAIN(TestStockManagementNotifier)
#include "tst_stock_management_notifier.moc"
