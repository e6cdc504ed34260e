/*
 * Checks that a ship-to choice, applied either through the settings notifier or through the
 * order-history actions, narrows both the stock list and the order history to the chosen party.
 * ListsFixture logs in and feeds a stock notifier and a history fixture with one item each of
 * parties 5001 and 5002. It then overrides the container's providers with them, so the program's
 * settings provider reaches these very instances. The cylinders and ids helpers flatten each state
 * into strings for comparison. The ordered test keeps the first change signal of each notifier to
 * check that the history is filtered before the stock.
 */
#include "common/ship_to_lists.h"
#include "order_history/controller/order_history_actions.h"
#include "order_history/order_history_fixture.h"
#include "settings/notifier/settings_notifier.h"
#include "settings/settings_fixture.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/stock_fixture.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// Cylinder numbers of the stock products in their order; an unset product list gives an empty list
// rather than an error.
QStringList cylinders(const StockManagementState &state)
{
    QStringList out;
    for (const StockManagementProduct &product :
         state.products.value_or(SharedRecordList<StockManagementProduct>()))
        out.append(product.cylinderNumber());
    return out;
}

// Unique order ids of the history items in their order, empty when the history list is unset.
QStringList ids(const OrderHistoryState &state)
{
    QStringList out;
    for (const OrderHistoryItem &item : state.orderHistoryProducts.value_or(OrderHistoryItemList()))
        out.append(item.uniqueOrderId);
    return out;
}

// A logged-in user whose stock and order history, once read from the container, hold
// items of ship-to parties 5001 and 5002 and show them all.
struct ListsFixture : SettingsFixture {
    std::shared_ptr<StockManagementNotifier> stock;
    std::optional<HistoryFixture> history;

    // The program's own settings provider, which wires the selection to the lists.
    ListsFixture()
        : SettingsFixture(false)
    {
        logIn();
        // Both notifiers are built over the logged-in user's data notifier taken from the
        // container.
        const std::shared_ptr<UserDataNotifier> users = container.read(userDataNotifierProvider);
        stock = std::make_shared<StockManagementNotifier>(users);
        stock->receive(stock_fixture::groups(
            {{u"Oxygen"_s, u"M100"_s, u"C-1"_s, u"5001"_s}, {u"Argon"_s, u"M200"_s, u"C-2"_s, u"5002"_s}}));
        history.emplace(users);
        history->emit({{delivered(u"h1"_s, u"Argon"_s, u"O-1"_s, u"PO-1"_s, u"5001"_s)},
                       {delivered(u"h2"_s, u"Helium"_s, u"O-2"_s, u"PO-2"_s, u"5002"_s)}});
        // The overrides come after both lists are fed, so later reads of these providers return
        // the prepared instances with both parties shown.
        container.overrideWithValue(stockManagementNotifierProvider, stock);
        container.overrideWithValue(orderHistoryNotifierProvider, history->notifier);
    }

    // Reads both providers so the container has them before any filter is applied; the returned
    // values are not needed.
    void makeBothLists()
    {
        container.read(stockManagementNotifierProvider);
        container.read(orderHistoryNotifierProvider);
    }
};

} // namespace

// Whoever changes the ship-to selection, the stock and the order history follow it.
class TestShipToLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void settingsSelectionFiltersBothLists()
    {
        ListsFixture f;
        f.makeBothLists();
        QCOMPARE(cylinders(f.stock->state()), (QStringList{u"C-1"_s, u"C-2"_s}));
        QCOMPARE(ids(f.history->state()), (QStringList{u"h1"_s, u"h2"_s}));

        const std::shared_ptr<SettingsNotifier> settings = f.container.read(settingNotifierProvider);
        // The awaited result must be an empty optional, so the settings report no message for this
        // choice.
        QCOMPARE(QCoro::waitFor(settings->applyShipToFilter({u"5002"_s})), std::optional<QString>());

        // Only party 5002 is left: cylinder C-2 in the stock and h2 in the history.
        QCOMPARE(cylinders(f.stock->state()), QStringList{u"C-2"_s});
        QCOMPARE(ids(f.history->state()), QStringList{u"h2"_s});
    }

    // A choice applied in the settings or on the order-history page filters the
    // history first, then the stock.
    void historyFiltersBeforeStock_data()
    {
        QTest::addColumn<QString>("appliedOn");
        QTest::newRow("settings") << u"settings"_s;
        QTest::newRow("order history") << u"order history"_s;
    }

    void historyFiltersBeforeStock()
    {
        QFETCH(QString, appliedOn);
        ListsFixture f;
        f.makeBothLists();
        // The stock may publish more than once per filter: each list counts once.
        QStringList filtered;
        // Keeps only the first change of each list, so the recorded list gives the order in which
        // each list was first touched.
        const auto record = [&filtered](const QString &list) {
            if (!filtered.contains(list))
                filtered.append(list);
        };
        QObject::connect(f.stock.get(), &NotifierBase::changed, [&] { record(u"stock"_s); });
        QObject::connect(f.history->notifier.get(), &NotifierBase::changed, [&] { record(u"history"_s); });

        if (appliedOn == u"settings"_s) {
            const std::shared_ptr<SettingsNotifier> settings = f.container.read(settingNotifierProvider);
            QCOMPARE(QCoro::waitFor(settings->applyShipToFilter({u"5002"_s})), std::optional<QString>());
        } else {
            OrderHistoryActions actions(f.container);
            // The actions' result is awaited but not compared, unlike the settings branch.
            QCoro::waitFor(actions.applyShipToFilter({u"5002"_s}));
        }

        // The history must change before the stock: a record of stock then history fails even if
        // both lists end up filtered.
        QCOMPARE(filtered, (QStringList{u"history"_s, u"stock"_s}));
        QCOMPARE(cylinders(f.stock->state()), QStringList{u"C-2"_s});
        QCOMPARE(ids(f.history->state()), QStringList{u"h2"_s});
    }
};

KESTRIO_TEST_MAIN(TestShipToLists)
#include "tst_ship_to_lists.moc"
