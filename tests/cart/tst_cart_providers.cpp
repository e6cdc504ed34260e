/*
 * Tests the cart as the application reaches it through a ProviderContainer in which the user
 * notifier, API and product repository providers are replaced by a fresh CartFixture's objects
 * before each test. The first test checks that cartProvider keeps one CartController while the
 * user stays logged in, and hands out a new, empty controller after log-out and log-in, disposing
 * the old one. The other two tests show a ScaffoldMessenger whose content is a CartMessageToaster.
 * They check that each message reaching cartMessageProvider, from the cart or published directly,
 * becomes a snack bar whose labels, border color, width and duration follow the message's product
 * type and amount.
 */
#include "api/provider/provider.h"
#include "cart/widgets/cart_message_toaster.h"
#include "cart_fixture.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

namespace {

// Finds the QLabel with the given object name inside the bar's content; a missing bar, content or
// label yields an empty string, so a comparison fails instead of crashing.
QString labelText(SnackBarView *bar, const char *name)
{
    if (!bar || !bar->content())
        return {};
    auto *label = bar->content()->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

// The cart as the application reaches it: through its providers, with the
// notice at the root that tells what entered it.
class TestCartProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends QStandardPaths' writable locations to test directories, so these tests
        // keep clear of the real user's files.
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void init();
    void cleanup();

    void newCartOnEveryLogIn();
    void noticeTellsHalfAndAmount();
    void noticeReplacesAnyBarAndFollowsANewCart();

private:
    std::unique_ptr<CartFixture> f;
    std::unique_ptr<ProviderContainer> container;
};

// Each test gets its own fixture and container, and the overrides are set before any provider is
// read, so cartProvider is built on the fixture's notifier, API and repository.
void TestCartProviders::init()
{
    f = std::make_unique<CartFixture>();
    container = std::make_unique<ProviderContainer>();
    container->overrideWithValue(userDataNotifierProvider, f->userNotifier);
    container->overrideWithValue(apiProvider, f->api);
    container->overrideWithValue(productRepositoryProvider, f->repository);
}

void TestCartProviders::cleanup()
{
    // The container is destroyed first, so whatever it built goes while the fixture objects it was
    // given still exist.
    container.reset();
    f.reset();
}

void TestCartProviders::newCartOnEveryLogIn()
{
    // This controller is compared by pointer below; an equal pointer means the same cart survived.
    const std::shared_ptr<CartController> first = container->read(cartProvider);
    f->run(first->addCustomRequest(QStringLiteral("dry ice")));
    first->customerReferenceController().setText(QStringLiteral("PO-1"));
    first->setCustomerReference();

    // A new ship-to selection or the demo switch keep the cart.
    UserData same = *f->userNotifier->state();
    // Only the ship-to selection and the demo flag change here, with no log-out, so the same
    // controller must come back with its request and address.
    same.selectedShipToParties = QStringList{QStringLiteral("4712")};
    same.prohibitOrder = true;
    f->userNotifier->setUserData(same);
    QCOMPARE(container->read(cartProvider), first);
    QCOMPARE(first->state().customRequests.size(), 1);
    QCOMPARE(first->state().addresses.size(), 1);

    // Log-out and log-in again as the very same user: an empty cart.
    f->userNotifier->setUserData(std::nullopt);
    QVERIFY(first->isDisposed());
    f->userNotifier->setUserData(user());
    // The new controller starts with no request and no reference, in state and in its text
    // controller, yet it has the user's email and both addresses.
    const std::shared_ptr<CartController> second = container->read(cartProvider);
    QVERIFY(second != first);
    QVERIFY(second->state().customRequests.isEmpty());
    QCOMPARE(second->state().customerReference, QString());
    QCOMPARE(second->customerReferenceController().text(), QString());
    QCOMPARE(second->state().customer.email, QStringLiteral("buyer@example.com"));
    QCOMPARE(second->state().addresses.size(), 2);
}

void TestCartProviders::noticeTellsHalfAndAmount()
{
    ScaffoldMessenger messenger;
    messenger.setContent(new CartMessageToaster(*container, new QWidget));
    messenger.resize(800, 600);
    messenger.show();
    QVERIFY(QTest::qWaitForWindowExposed(&messenger));

    // The 4 passed here does not change the count: a custom request is announced as one product,
    // under the labLine type's title and color.
    f->run(container->read(cartProvider)->addCustomRequest(QStringLiteral("dry ice"), std::nullopt, 4));
    QTRY_VERIFY(messenger.currentSnackBar());
    SnackBarView *bar = messenger.currentSnackBar();
    QCOMPARE(labelText(bar, "cartMessageTitle"), QStringLiteral("REQUEST"));
    QCOMPARE(labelText(bar, "cartMessageText"), QStringLiteral("ONE PRODUCT ADDED TO CART"));
    QCOMPARE(bar->snackBar().borderColor,
             std::optional<QColor>(CartMessageToaster::colorFor(CartProductType::labLine)));
    QCOMPARE(bar->snackBar().width, std::optional<int>(260));
    QCOMPARE(bar->snackBar().duration, std::chrono::milliseconds(3500));
    QVERIFY(bar->snackBar().floating);

    // Publishing straight to the provider bypasses the cart; a normal type with amount 5 gives the
    // REORDER title and "5 PRODUCTS".
    container->read(cartMessageProvider)->publish(CartMessage{CartProductType::normal, 5});
    QTRY_VERIFY(messenger.currentSnackBar() != bar);
    bar = messenger.currentSnackBar();
    QCOMPARE(labelText(bar, "cartMessageTitle"), QStringLiteral("REORDER"));
    QCOMPARE(labelText(bar, "cartMessageText"), QStringLiteral("5 PRODUCTS ADDED TO CART"));
    QCOMPARE(bar->snackBar().borderColor,
             std::optional<QColor>(CartMessageToaster::colorFor(CartProductType::normal)));

    // Nothing found for a whole order: no notice, the shown one stays.
    QVERIFY(!CartMessageToaster::snackBarFor(CartMessage{CartProductType::normal, 0}));
    container->read(cartMessageProvider)->publish(CartMessage{CartProductType::normal, 0});
    // Runs queued work so a delivery of the zero message has happened before the check that the
    // bar is still the same.
    test::runQueued();
    QCOMPARE(messenger.currentSnackBar(), bar);
}

void TestCartProviders::noticeReplacesAnyBarAndFollowsANewCart()
{
    ScaffoldMessenger messenger;
    messenger.setContent(new CartMessageToaster(*container, new QWidget));
    messenger.resize(800, 600);
    messenger.show();
    QVERIFY(QTest::qWaitForWindowExposed(&messenger));

    SnackBar error;
    error.text = QStringLiteral("Network error.");
    // A QPointer keeps the comparison below meaningful even if the error bar is deleted when it is
    // replaced.
    QPointer<SnackBarView> errorBar = messenger.showSnackBar(error);

    // The cart of the next log-in still reaches the notice.
    f->userNotifier->setUserData(std::nullopt);
    f->userNotifier->setUserData(user());
    f->load();
    // This goes to the controller built after the new log-in; a notice appearing proves the
    // toaster follows the new cart, and amount 1 reads "ONE PRODUCT".
    f->run(container->read(cartProvider)
               ->addByMaterialNumberAndSgUnique(QStringLiteral("102532101"), std::nullopt, 1));
    QTRY_VERIFY(messenger.currentSnackBar() && messenger.currentSnackBar() != errorBar);
    QCOMPARE(labelText(messenger.currentSnackBar(), "cartMessageTitle"), QStringLiteral("REORDER"));
    QCOMPARE(labelText(messenger.currentSnackBar(), "cartMessageText"),
             QStringLiteral("ONE PRODUCT ADDED TO CART"));
}

KESTRIO_TEST_MAIN(TestCartProviders)
#include "tst_cart_providers.moc"
