/*
 * Tests the Notifier state holder and ProviderContainer: lazy creation per container, watcher
 * callbacks, rebuilding of dependents when a watched provider or a selected part of it changes,
 * auto-dispose lifetimes, overrides and dispose callbacks. Providers are file-level constants
 * whose create functions bump the global Counters record. init() resets that record before each
 * test, so each test can read how often a create function ran. The account provider is the root.
 * The cart, organisationView and deliveries providers watch it, directly or through the cart, and
 * product is the auto-dispose leaf.
 */
#include "platform/state/notifier.h"
#include "platform/state/provider_ref.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QtTest>

#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// setState compares against this defaulted equality over all three fields: an equal value sends no
// changed signal, as notifierSignalsOnlyRealChanges shows.
struct Account {
    QString customer;
    QString organisation;
    int clicks = 0;
    friend bool operator==(const Account &, const Account &) = default;
};

class AccountNotifier : public Notifier<Account> {
public:
    AccountNotifier()
        : Notifier<Account>(Account{u"c1"_s, u"o1"_s, 0})
    {
    }
    // Counter that onDispose bumps. It stays null when a test does not count disposals, and the
    // null check in onDispose allows that.
    int *disposeCount = nullptr;

protected:
    void onDispose() override
    {
        if (disposeCount)
            ++*disposeCount;
    }
};

// Counts how often each provider's create function runs.
struct Counters {
    int account = 0;
    int cart = 0;
    int organisationView = 0;
    int product = 0;
    int deliveries = 0;
};
// Global so that the capture-less create functions can reach it. It is reset before every test.
Counters counters;

// The create function ignores its ref and returns a fresh notifier starting at c1, o1, 0 clicks.
const Provider<std::shared_ptr<AccountNotifier>> accountProvider(u"account"_s, [](ProviderRef &) {
    ++counters.account;
    return std::make_shared<AccountNotifier>();
});

// Made anew whenever the account changes in any way.
const Provider<std::shared_ptr<QString>> cartProvider(u"cart"_s, [](ProviderRef &ref) {
    ++counters.cart;
    // watch both reads the account and records the cart as its dependent. That is why any setState
    // on the account that changes it rebuilds the cart.
    return std::make_shared<QString>(u"cart of "_s + ref.watch(accountProvider)->state().customer);
});

// Made anew only when the organisation changes.
const Provider<QString> organisationViewProvider(u"organisationView"_s, [](ProviderRef &ref) {
    ++counters.organisationView;
    // select narrows the dependency to the organisation text. A change of customer or clicks
    // leaves this provider alone; only a different organisation string rebuilds it.
    return ref.watch(accountProvider.select(
        [](const std::shared_ptr<AccountNotifier> &n) { return n->state().organisation; }));
});

// Watches the account and, through the cart, the account again (as a repository
// watches the backend and another repository made from it).
const Provider<QString> deliveriesProvider(u"deliveries"_s, [](ProviderRef &ref) {
    ++counters.deliveries;
    const QString customer = ref.watch(accountProvider)->state().customer;
    return QString(customer + u" / "_s + *ref.watch(cartProvider));
});

// autoDispose: the container drops this provider once nothing watches it, unlike the default
// lifetime of the other providers here, which outlive their watchers.
const Provider<std::shared_ptr<Notifier<int>>> productProvider(
    u"product"_s,
    [](ProviderRef &) {
        ++counters.product;
        return std::make_shared<Notifier<int>>(0);
    },
    ProviderLifetime::autoDispose);

} // namespace

class ProviderContainerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { counters = Counters(); }
    void notifierSignalsOnlyRealChanges();
    void disposedNotifierIgnoresNewState();
    void createsLazilyOncePerContainer();
    void watcherIsToldOfChangesUntilItGoes();
    void dependentIsMadeAnewWhenTheWatchedProviderChanges();
    void dependentOfTwoWaysIsMadeOnce();
    void selectedPartDecidesAboutRebuilds();
    void watcherOfSelectionIsToldOnlyWhenThePartChanges();
    void autoDisposeProviderGoesWithItsLastWatcher();
    void autoDisposeProviderReadWithoutWatcherIsDroppedLater();
    void autoDisposeProviderStaysWhileAProviderWatchesIt();
    void overrideReplacesTheCreateFunction();
    void overrideOfACreatedProviderRebuildsIt();
    void disposeCallbacksRunOnRebuildAndWithTheContainer();
};

void ProviderContainerTest::notifierSignalsOnlyRealChanges()
{
    AccountNotifier notifier;
    QSignalSpy spy(&notifier, &NotifierBase::changed);
    // Equal to the initial state, so no signal.
    notifier.setState(Account{u"c1"_s, u"o1"_s, 0});
    QCOMPARE(spy.count(), 0);
    notifier.setState(Account{u"c1"_s, u"o1"_s, 1});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(notifier.state().clicks, 1);
}

void ProviderContainerTest::disposedNotifierIgnoresNewState()
{
    AccountNotifier notifier;
    int disposed = 0;
    notifier.disposeCount = &disposed;
    QSignalSpy spy(&notifier, &NotifierBase::changed);
    // The second dispose is ignored: onDispose runs once, as the count of 1 shows.
    notifier.dispose();
    notifier.dispose();
    QVERIFY(notifier.isDisposed());
    QCOMPARE(disposed, 1);
    // After dispose, setState neither signals nor stores, so the customer stays c1.
    notifier.setState(Account{u"c2"_s, u"o2"_s, 5});
    QCOMPARE(spy.count(), 0);
    QCOMPARE(notifier.state().customer, u"c1"_s);
}

void ProviderContainerTest::createsLazilyOncePerContainer()
{
    ProviderContainer first;
    // exists answers without creating, so the counter is still 0 afterwards.
    QVERIFY(!first.exists(accountProvider));
    QCOMPARE(counters.account, 0);
    auto a = first.read(accountProvider);
    auto b = first.read(accountProvider);
    QCOMPARE(counters.account, 1);
    QCOMPARE(a.get(), b.get());

    // A second container gets its own instance: creation is per container, not shared.
    ProviderContainer second;
    auto c = second.read(accountProvider);
    QCOMPARE(counters.account, 2);
    QVERIFY(c.get() != a.get());
}

void ProviderContainerTest::watcherIsToldOfChangesUntilItGoes()
{
    ProviderContainer container;
    auto watcher = std::make_unique<QObject>();
    int told = 0;
    QString seen;
    container.watch(accountProvider, watcher.get(), [&](const std::shared_ptr<AccountNotifier> &n) {
        ++told;
        seen = n->state().customer;
    });
    auto account = container.read(accountProvider);
    account->setState(Account{u"c2"_s, u"o1"_s, 0});
    QCOMPARE(told, 1);
    QCOMPARE(seen, u"c2"_s);
    // Setting the same state again is no change, so the watcher is not called.
    account->setState(account->state()); // no change, no call
    QCOMPARE(told, 1);

    // Destroying the watcher object ends its callbacks without any explicit unwatch.
    watcher.reset();
    account->setState(Account{u"c3"_s, u"o1"_s, 0});
    QCOMPARE(told, 1);

    QObject other;
    container.watch(accountProvider, &other, [&](const std::shared_ptr<AccountNotifier> &) { ++told; });
    // unwatch has the same effect for a watcher that is still alive.
    container.unwatch(accountProvider, &other);
    account->setState(Account{u"c4"_s, u"o1"_s, 0});
    QCOMPARE(told, 1);
}

void ProviderContainerTest::dependentIsMadeAnewWhenTheWatchedProviderChanges()
{
    ProviderContainer container;
    QObject view;
    QStringList carts;
    // watch returns the current value and registers the callback for later values only. carts
    // stays empty until the account changes.
    const auto first = container.watch(cartProvider, &view,
                                       [&](const std::shared_ptr<QString> &cart) { carts.append(*cart); });
    QCOMPARE(*first, u"cart of c1"_s);
    QCOMPARE(counters.cart, 1);

    // Reading the account does not recreate it; changing its state rebuilds the cart once (count 1
    // to 2) and tells the view the new cart.
    container.read(accountProvider)->setState(Account{u"c2"_s, u"o1"_s, 0});
    QCOMPARE(counters.cart, 2);
    QCOMPARE(carts, QStringList({u"cart of c2"_s}));
    QVERIFY(container.read(cartProvider).get() != first.get());
    QCOMPARE(counters.account, 1); // the watched provider itself stays
}

void ProviderContainerTest::dependentOfTwoWaysIsMadeOnce()
{
    ProviderContainer container;
    QObject view;
    QStringList seen;
    // deliveries depends on the account twice, directly and through the cart. One account change
    // must rebuild it once, after the cart, so its count goes from 1 to 2, not 3.
    container.watch(deliveriesProvider, &view, [&](const QString &value) { seen.append(value); });
    QCOMPARE(counters.deliveries, 1);

    container.read(accountProvider)->setState(Account{u"c2"_s, u"o1"_s, 0});
    // Made once, after the cart it watches, and so never with the old cart.
    QCOMPARE(counters.deliveries, 2);
    QCOMPARE(seen, QStringList({u"c2 / cart of c2"_s}));
    QCOMPARE(container.read(deliveriesProvider), u"c2 / cart of c2"_s);
}

void ProviderContainerTest::selectedPartDecidesAboutRebuilds()
{
    ProviderContainer container;
    // The first read builds the selection once. A change of customer and clicks with organisation
    // o1 then leaves the count at 1.
    QCOMPARE(container.read(organisationViewProvider), u"o1"_s);
    QCOMPARE(counters.organisationView, 1);
    auto account = container.read(accountProvider);

    account->setState(Account{u"c2"_s, u"o1"_s, 3}); // organisation unchanged
    QCOMPARE(counters.organisationView, 1);

    account->setState(Account{u"c2"_s, u"o2"_s, 3});
    QCOMPARE(counters.organisationView, 2);
    QCOMPARE(container.read(organisationViewProvider), u"o2"_s);
}

void ProviderContainerTest::watcherOfSelectionIsToldOnlyWhenThePartChanges()
{
    ProviderContainer container;
    QObject view;
    QList<int> clicks;
    const auto selection =
        accountProvider.select([](const std::shared_ptr<AccountNotifier> &n) { return n->state().clicks; });
    // watch returns the initial clicks, 0. The three changes give 0 (no change, no call), 2
    // (call), then 2 with another customer (no call), so only 2 is seen.
    QCOMPARE(container.watch(selection, &view, [&](const int &value) { clicks.append(value); }), 0);
    auto account = container.read(accountProvider);
    account->setState(Account{u"c9"_s, u"o1"_s, 0});
    account->setState(Account{u"c9"_s, u"o1"_s, 2});
    account->setState(Account{u"c8"_s, u"o1"_s, 2});
    QCOMPARE(clicks, QList<int>({2}));
    QCOMPARE(container.read(selection), 2);
}

void ProviderContainerTest::autoDisposeProviderGoesWithItsLastWatcher()
{
    ProviderContainer container;
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    // Two watchers keep product alive. It is dropped, and its notifier disposed, only when the
    // second one goes.
    auto product = container.watch(productProvider, first.get(), [](const auto &) {});
    container.watch(productProvider, second.get(), [](const auto &) {});
    product->setState(42);

    first.reset();
    QVERIFY(container.exists(productProvider));
    QCOMPARE(container.read(productProvider)->state(), 42);
    second.reset();
    QVERIFY(!container.exists(productProvider));
    QVERIFY(product->isDisposed());

    QObject third;
    // Watching again after the drop creates a fresh notifier at state 0, which makes the create
    // count 2.
    QCOMPARE(container.watch(productProvider, &third, [](const auto &) {})->state(), 0);
    QCOMPARE(counters.product, 2);
}

void ProviderContainerTest::autoDisposeProviderReadWithoutWatcherIsDroppedLater()
{
    ProviderContainer container;
    // A read alone does not hold an auto-dispose provider. The drop is deferred, so the value
    // survives the current step, and QTRY_VERIFY processes events until the drop happens.
    container.read(productProvider)->setState(7);
    // Not inside the reading step: the reader may still hand it to a watcher.
    QCOMPARE(container.read(productProvider)->state(), 7);
    QTRY_VERIFY(!container.exists(productProvider));
}

void ProviderContainerTest::autoDisposeProviderStaysWhileAProviderWatchesIt()
{
    // A local auto-dispose provider that watches product, so that product is held by a provider
    // rather than by a QObject watcher.
    const Provider<int> doubled(
        u"doubled"_s, [](ProviderRef &ref) { return ref.watch(productProvider)->state() * 2; },
        ProviderLifetime::autoDispose);
    ProviderContainer container;
    auto view = std::make_unique<QObject>();
    QList<int> seen;
    QCOMPARE(container.watch(doubled, view.get(), [&](const int &value) { seen.append(value); }), 0);
    QVERIFY(container.exists(productProvider));
    container.read(productProvider)->setState(21);
    QCOMPARE(seen, QList<int>({42}));
    // Runs the deferred drop check that the read just above scheduled. Product stays because
    // doubled still watches it.
    test::runQueued(); // the drop check the read scheduled
    QVERIFY(container.exists(productProvider));

    // Dropping the view drops doubled, and that releases product, which has no other watcher.
    view.reset(); // the chain goes with its last watcher
    QVERIFY(!container.exists(doubled));
    QVERIFY(!container.exists(productProvider));
}

void ProviderContainerTest::overrideReplacesTheCreateFunction()
{
    ProviderContainer container;
    auto fake = std::make_shared<AccountNotifier>();
    fake->setState(Account{u"fake"_s, u"o1"_s, 0});
    // The container takes an existing instance, and account's create function never runs (count
    // 0). Dependents such as the cart are built from the fake.
    container.overrideWithValue(accountProvider, fake);
    QCOMPARE(container.read(accountProvider).get(), fake.get());
    QCOMPARE(*container.read(cartProvider), u"cart of fake"_s);
    QCOMPARE(counters.account, 0);

    // An override belongs to one container only.
    ProviderContainer untouched;
    QVERIFY(untouched.read(accountProvider).get() != fake.get());
}

void ProviderContainerTest::overrideOfACreatedProviderRebuildsIt()
{
    ProviderContainer container;
    QCOMPARE(*container.read(cartProvider), u"cart of c1"_s);
    // Overriding a provider that is already built discards the built cart, and the next read uses
    // the new function.
    container.overrideWith(cartProvider,
                           [](ProviderRef &) { return std::make_shared<QString>(u"fake cart"_s); });
    QCOMPARE(*container.read(cartProvider), u"fake cart"_s);
    // The override stays across rebuilds.
    container.read(accountProvider)->setState(Account{u"c2"_s, u"o1"_s, 0});
    QCOMPARE(*container.read(cartProvider), u"fake cart"_s);
}

void ProviderContainerTest::disposeCallbacksRunOnRebuildAndWithTheContainer()
{
    QStringList log;
    int notifierDisposals = 0;
    const Provider<int> logged(u"logged"_s, [&log](ProviderRef &ref) {
        const QString customer = ref.watch(accountProvider)->state().customer;
        // Registers a callback for this built value. It runs before the rebuild for a new account
        // and again when the container is destroyed.
        ref.onDispose([&log, customer] { log.append(u"dispose "_s + customer); });
        log.append(u"create "_s + customer);
        return 1;
    });
    {
        ProviderContainer container;
        // The override gives the notifier a disposal counter, so the test can see that the account
        // notifier is disposed exactly once, with the container.
        container.overrideWith(accountProvider, [&notifierDisposals](ProviderRef &) {
            auto notifier = std::make_shared<AccountNotifier>();
            notifier->disposeCount = &notifierDisposals;
            return notifier;
        });
        container.read(logged);
        container.read(accountProvider)->setState(Account{u"c2"_s, u"o1"_s, 0});
        // On the account change the old value is disposed before the new one is created.
        QCOMPARE(log, QStringList({u"create c1"_s, u"dispose c1"_s, u"create c2"_s}));
    }
    // Leaving the scope destroyed the container, which ran the dispose callback of the last built
    // value.
    QCOMPARE(log.last(), u"dispose c2"_s);
    QCOMPARE(notifierDisposals, 1);
}

KESTRIO_TEST_GUILESS_MAIN(ProviderContainerTest)
#include "tst_provider_container.moc"
