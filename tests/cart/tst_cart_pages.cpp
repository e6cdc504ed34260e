/*
 * Drives the cart tab's pages through a real widget stack, with a fixture's cart and a scripted
 * backend strategy underneath, and checks what the user would see, press and get sent. Each test
 * gets a fresh DialogHost holding a ProgressOverlay, a Navigator and a CartPage from init(), and
 * cleanup() tears them down before the container and fixture they read from. Tests usually fill
 * the cart with fillReorder(), reach the confirmation with openConfirm(), press buttons found by
 * object name through button(), and then compare the strategy's recorded orders and requests, the
 * dialog count, the navigator depth and the focused widget. A PendingUpdate gate on the strategy
 * holds the backend's answer until the test calls finish(), so states during sending can be
 * checked. Layout tests load another locale, restore English with a scope guard, and build their
 * own window at the width under test.
 */
#include "api/provider/provider.h"
#include "cart/pages/cart_page.h"
#include "cart/pages/confirm_page.h"
#include "cart/widgets/cart_comment_row.h"
#include "cart/widgets/cart_entry_card.h"
#include "cart/widgets/cart_line_list_model.h"
#include "cart/widgets/cart_options_field.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "cart/widgets/cart_reference_field.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "cart_fixture.h"
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/window_system_keys.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_switch_button_single.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/animated_keyed_list.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/progress_overlay.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// A normal line with no sgUnique, so its id comes from the material number alone; quantity 2.
// Tests call it again to get the id of the line already added.
CartEntry standardLine()
{
    CartEntry e;
    e.product.materialName = QStringLiteral("Argon 4.6");
    e.product.materialNumber = QStringLiteral("102532101");
    e.id = CartEntry::makeId(e.product.materialNumber, std::nullopt);
    e.quantity = 2;
    return e;
}

// A labLine entry whose id combines its material number with sgUnique, so it can sit in the cart
// beside standardLine.
CartEntry specialGasLine()
{
    CartEntry e;
    e.product.materialName = QStringLiteral("Test gas");
    e.product.materialNumber = QStringLiteral("18901234");
    e.product.sgUnique = QStringLiteral("SG7");
    e.product.composition = QStringLiteral("CO2 5 %");
    e.product.type = CartProductType::labLine;
    e.id = CartEntry::makeId(e.product.materialNumber, e.product.sgUnique);
    e.quantity = 1;
    return e;
}

} // namespace

// The cart tab's pages over a real cart whose backend answers as the test says.
class TestCartPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test. QStandardPaths test mode sends writes to Qt's test locations.
    // Animations are off so page changes settle without waiting; the one test that needs them
    // turns them on and back off.
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void init();
    void cleanup();

    void sendButtonFollowsCommits();
    void reorderSentAndFieldsEmptied();
    void burstOfConfirmsSendsOnce();
    void sendTwiceInARow_data();
    void sendTwiceInARow();
    void sentHalfShownUntilDialogCloses();
    void failureDialogAndRetry_data();
    void failureDialogAndRetry();
    void confirmationOpensWithTheKeysOnItsFirstControl();
    void heldReturnSendsNothing_data();
    void heldReturnSendsNothing();
    void keyboardStaysOnThePageAfterTheOutcome_data();
    void keyboardStaysOnThePageAfterTheOutcome();
    void demoModeDisablesConfirm();
    void keptLineKeepsItsCardAndTypedComment();
    void manyLinesMakeCardsOnlyInView();
    void pageOnAHiddenTabIsBuiltWhenShown();
    void columnsFitBesideTheirScrollBars_data();
    void columnsFitBesideTheirScrollBars();
    void deliveryDateButtonKeepsOneLine_data();
    void deliveryDateButtonKeepsOneLine();
    void switchKeepsTheFocusWhenClicked();
    void requiredMarkStaysWithItsWord();
    void wrappedConfirmLabelFitsItsButton_data();
    void wrappedConfirmLabelFitsItsButton();
    void confirmSideCardsFitTheirColumn_data();
    void confirmSideCardsFitTheirColumn();

private:
    void fillReorder();
    ConfirmPage *openConfirm(CartType type);
    DefaultButton *button(QWidget *in, const char *name) const;

    // The fixture owns the cart and the strategy standing for the backend. The container is filled
    // from it, and both are reset only after the widgets are deleted in cleanup.
    std::unique_ptr<CartFixture> f;
    std::unique_ptr<ProviderContainer> container;
    // These point into the widget tree that init builds anew for each test; cleanup deletes only
    // host.
    DialogHost *host = nullptr;
    ProgressOverlay *overlay = nullptr;
    Navigator *navigator = nullptr;
    CartPage *cartPage = nullptr;
};

void TestCartPages::init()
{
    // Ordering is allowed before the providers are handed over, and the container is filled before
    // CartPage is built from it.
    f = std::make_unique<CartFixture>();
    f->allowOrdering();
    container = std::make_unique<ProviderContainer>();
    f->provide(*container);

    host = new DialogHost;
    overlay = new ProgressOverlay;
    cartPage = new CartPage(*container);
    navigator = new Navigator(new PageLayout(cartPage));
    overlay->setContent(navigator);
    host->setContent(overlay);
    // A wide window, so the cart page starts in its side-by-side layout; other tests resize it.
    host->resize(1300, 900);
    host->show();
    // Key and focus tests need the window active, or setFocus and key clicks would not reach the
    // widgets.
    QVERIFY(QTest::qWaitForWindowActive(host));
}

void TestCartPages::cleanup()
{
    // The widgets go first, because they read from the container and the fixture that are reset
    // below.
    delete host;
    host = nullptr;
    // Lets the tasks that waited for the pages finish.
    QCoreApplication::processEvents();
    // processEvents does not run deleteLater requests at this level, so deferred deletions are
    // flushed explicitly before the container is released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    container.reset();
    f.reset();
}

// Layouts can hold more than one widget with the same name, some of them hidden, so only one that
// is visible relative to in counts. Returns nullptr while the page has not been built yet, which
// lets callers wait on it with QTRY.
DefaultButton *TestCartPages::button(QWidget *in, const char *name) const
{
    const QList<DefaultButton *> all = in->findChildren<DefaultButton *>(QString::fromLatin1(name));
    for (DefaultButton *b : all)
        if (b->isVisibleTo(in))
            return b;
    return nullptr;
}

// Gives the normal half what the send button needs: one line, the first known address, options, no
// empty cylinders and a committed customer reference. The reference text is set in the controller
// first and then committed by setCustomerReference.
void TestCartPages::fillReorder()
{
    f->cart->addEntry(standardLine());
    f->cart->setSelectedAddress(f->cart->state().addresses.first());
    f->cart->setNormalOptions(QStringLiteral("gate 3"));
    f->cart->setNormalEmptiesCylinder(0);
    f->cart->customerReferenceController().setText(QStringLiteral("PO-1"));
    f->cart->setCustomerReference();
}

// Returns nullptr if the confirmation does not open, or if its CONFIRM button never becomes
// visible within qWaitFor's default timeout, so every caller checks the result with QVERIFY.
ConfirmPage *TestCartPages::openConfirm(CartType type)
{
    cartPage->reorderOrRequest(type);
    // Depth 2 means the confirmation has been pushed over the cart.
    if (!QTest::qWaitFor([this] { return navigator->depth() == 2; }))
        return nullptr;
    auto *page = navigator->currentPage()->findChild<ConfirmPage *>();
    if (!page || !QTest::qWaitFor([this, page] { return button(page, "cartConfirmButton") != nullptr; }))
        return nullptr;
    return page;
}

void TestCartPages::sendButtonFollowsCommits()
{
    fillReorder();
    // Clearing the options alone leaves the otherwise complete cart unsendable, which the check
    // below relies on.
    f->cart->setNormalOptions(QString());
    // The comment field is built when the page reacts to the cart, so the test waits for it first.
    QTRY_VERIFY(cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal")));
    auto *comment = cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal"));
    DefaultButton *send = button(cartPage, "cartSendButton");
    QVERIFY(send);
    QVERIFY(!send->isEnabled());

    // Typing alone changes nothing in the cart; losing the focus commits.
    comment->setFocus();
    QTRY_VERIFY(comment->hasFocus());
    QTest::keyClicks(comment, QStringLiteral("ring twice"));
    // The cart still holds the empty options after typing, and the button stays disabled.
    QCOMPARE(f->cart->state().normalOptions, QString());
    QVERIFY(!button(cartPage, "cartSendButton")->isEnabled());
    // Moving the focus to the reference field is what makes the comment field commit.
    cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"))->setFocus();
    QTRY_COMPARE(f->cart->state().normalOptions, QStringLiteral("ring twice"));
    QTRY_VERIFY(button(cartPage, "cartSendButton")->isEnabled());
    // The field kept what was typed.
    QCOMPARE(comment->toPlainText(), QStringLiteral("ring twice"));

    // The order number is judged as typed.
    auto *reference = cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"));
    reference->selectAll();
    // Deleting the reference disables the button before the field loses focus, unlike the comment
    // above.
    QTest::keyClick(reference, Qt::Key_Backspace);
    QTRY_VERIFY(!button(cartPage, "cartSendButton")->isEnabled());
}

void TestCartPages::reorderSentAndFieldsEmptied()
{
    fillReorder();
    // Three bundles and a date are set so the page and the confirmation both have values to show.
    f->cart->setNormalEmptiesBundle(3);
    f->cart->setNormalDeliveryDate(QDate(2024, 3, 12));
    QTRY_VERIFY(cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate")));
    QCOMPARE(cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate"))->text(),
             QStringLiteral("12.03.2024"));

    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    QTRY_VERIFY(page->findChild<QLabel *>(QStringLiteral("cartConfirmDate")));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartConfirmDate"))->text(),
             QStringLiteral("12.03.2024"));
    // A cylinder count of 0 shows as "0", while the pallets row shows "-".
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Cylinders"))->text(), QStringLiteral("0"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Pallets"))->text(), QStringLiteral("-"));

    button(page, "cartConfirmButton")->click();
    // One dialog on the host, with the progress overlay already hidden behind it.
    QTRY_COMPARE(host->dialogCount(), 1);
    auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->texts(), (QStringList{QStringLiteral("REORDER"), QStringLiteral("ORDER CONFIRMED")}));
    QVERIFY(!overlay->isShowing());
    QCOMPARE(f->strategy->orders.size(), 1);
    // The order carries the reference committed by fillReorder.
    QCOMPARE(f->strategy->orders.first().reference, QStringLiteral("PO-1"));

    dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
    // Pressing OK pops the confirmation and goes back to the cart.
    QTRY_COMPARE(navigator->depth(), 1);

    // The sent half is empty, and so are its fields; the address stays.
    QTRY_VERIFY(!cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal")));
    QVERIFY(!cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal")));
    QCOMPARE(cartPage->commentValue(CartType::normal).text(), QString());
    QCOMPARE(f->cart->customerReferenceController().text(), QString());
    auto *cylinders = cartPage->findChild<EmptiesAmountDropDown *>(QStringLiteral("cartCylinders_normal"));
    QVERIFY(cylinders);
    // The cylinder drop-down is left with no selection (index -1), while the bundles drop-down
    // goes back to its first entry.
    QCOMPARE(cylinders->currentIndex(), -1);
    QCOMPARE(
        cartPage->findChild<EmptiesAmountDropDown *>(QStringLiteral("cartBundles_normal"))->currentIndex(),
        0);
    // The selected address survives the reset.
    QVERIFY(f->cart->state().selectedAddress);

    // A new line brings the normal half's fields back; they must come back empty, with no date
    // label.
    f->cart->addEntry(standardLine());
    QTRY_VERIFY(cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal")));
    QCOMPARE(cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"))->text(),
             QString());
    QCOMPARE(cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal"))->toPlainText(),
             QString());
    QVERIFY(!cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate")));
}

void TestCartPages::burstOfConfirmsSendsOnce()
{
    fillReorder();
    // The gate holds the backend's answer, so every press below lands while the first sending is
    // still running.
    f->strategy->gate = std::make_shared<PendingUpdate>(0);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    DefaultButton *confirm = button(page, "cartConfirmButton");
    QVERIFY(confirm);
    // Two clicks, a direct confirm() call and a Space key are four ways in; exactly one order must
    // come of them.
    confirm->click();
    confirm->click();
    page->confirm();
    QTest::keyClick(confirm, Qt::Key_Space);
    QTRY_COMPARE(f->strategy->orders.size(), 1);
    QVERIFY(overlay->isShowing());
    QCOMPARE(overlay->text(), QStringLiteral("Sending Order..."));
    // A confirm() call made while the overlay is showing adds nothing.
    page->confirm();
    // Releasing the gate lets the single sending finish and open its dialog.
    f->strategy->gate->finish(true);
    QTRY_COMPARE(host->dialogCount(), 1);
    QVERIFY(!overlay->isShowing());
    QCOMPARE(f->strategy->orders.size(), 1);
}

void TestCartPages::sendTwiceInARow_data()
{
    // false sends the normal half as a re-order; true sends the labLine half as a request.
    QTest::addColumn<bool>("request");
    QTest::newRow("re-order") << false;
    QTest::newRow("request") << true;
}

// The backend's confirmation text is shared with the result the page awaits;
// a result destroyed once too often frees it under the next sending.
void TestCartPages::sendTwiceInARow()
{
    QFETCH(bool, request);
    const CartType type = request ? CartType::labLine : CartType::normal;
    // Made at run time, as a parsed answer is: a literal's text is never freed.
    const QString confirmation = QStringLiteral("Order %1 received").arg(42);
    f->strategy->orderResult = EOrderResult::ok(EOrderConfirmation{confirmation});
    // Two full rounds, each with a fresh fill, a confirmation and an OK. The second round reuses
    // the same orderResult after the first sending's result is gone.
    for (int round = 1; round <= 2; ++round) {
        fillReorder();
        // Adds a labLine entry, so both halves have something to send.
        f->cart->addEntry(specialGasLine());
        ConfirmPage *page = openConfirm(type);
        QVERIFY(page);
        QSignalSpy finished(page, &ConfirmPage::sendingFinished);
        button(page, "cartConfirmButton")->click();
        QTRY_COMPARE(host->dialogCount(), 1);
        auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
        QVERIFY(dialog);
        dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
        QTRY_COMPARE(navigator->depth(), 1);
        // Exactly one sendingFinished per round, reporting success.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // Orders and requests are added up so one count works for either type; it grows by one per
        // round, giving 1 and then 2.
        QCOMPARE(f->strategy->orders.size() + f->strategy->requests.size(), round);
    }
    // After both rounds the strategy's stored message still equals the text built above.
    QCOMPARE(f->strategy->orderResult.data->message.value_or(QString()), confirmation);
}

void TestCartPages::sentHalfShownUntilDialogCloses()
{
    fillReorder();
    // Two cylinders make a value that differs from the default, so it can be seen whether the page
    // still shows it after the cart is cleared.
    f->cart->setNormalEmptiesCylinder(2);
    f->strategy->gate = std::make_shared<PendingUpdate>(0);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    const QString lineId = standardLine().id;
    // The line's row must exist before sending, so its presence afterwards means something.
    QTRY_VERIFY(page->findChild<AnimatedKeyedList *>(QStringLiteral("cartConfirmLines"))->rowWidget(lineId));
    button(page, "cartConfirmButton")->click();
    QTRY_COMPARE(f->strategy->orders.size(), 1);
    // No second press while the sending runs.
    QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());

    f->strategy->gate->finish(true);
    QTRY_COMPARE(host->dialogCount(), 1);
    // When the dialog opens, the cart itself is already emptied of the sent lines and cylinders.
    QVERIFY(f->cart->state().normalEntries.isEmpty());
    QVERIFY(!f->cart->state().emptiesReturnedCylinder);
    // Behind the dialog the page still shows what was sent.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto *lines = page->findChild<AnimatedKeyedList *>(QStringLiteral("cartConfirmLines"));
    QVERIFY(lines->rowWidget(lineId));
    QCOMPARE(lines->shownRowCount(), 1);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Cylinders"))->text(), QStringLiteral("2"));
    QVERIFY(!button(page, "cartConfirmButton")->isEnabled());

    // Only OK pops the page; the test ends back on the cart.
    host->topOverlay()->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
    QTRY_COMPARE(navigator->depth(), 1);
}

void TestCartPages::failureDialogAndRetry_data()
{
    // request picks the labLine half; withAddress clears the address after the page opens; message
    // is the dialog's third line.
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("withAddress");
    QTest::addColumn<QString>("message");
    // A server failure with no text gives an empty third line. Without an address, the page's own
    // text appears. A request failure shows the contact error.
    QTest::newRow("re-order without backend text") << false << true << QString();
    QTest::newRow("address no longer set") << false << false << QStringLiteral("Address not set");
    QTest::newRow("request without contact") << true << true << QStringLiteral("Contact not found");
}

void TestCartPages::failureDialogAndRetry()
{
    QFETCH(bool, request);
    QFETCH(bool, withAddress);
    QFETCH(QString, message);
    fillReorder();
    f->cart->addEntry(specialGasLine());
    // Both results fail, so either type ends in the failure dialog.
    f->strategy->orderResult = EOrderResult::failure(ApiErrorType::server);
    f->strategy->requestResult = RequestResult::contactNotFound();
    const CartType type = request ? CartType::labLine : CartType::normal;
    ConfirmPage *page = openConfirm(type);
    QVERIFY(page);
    // Shortens the pause before a retry sends again, so the test does not wait on the page's own
    // delay.
    page->setRetryDelay(std::chrono::milliseconds(20));
    // Cleared after the page opened, so the confirmation was reachable but the sending must notice
    // the missing address.
    if (!withAddress)
        f->cart->setSelectedAddress(std::nullopt);

    QSignalSpy finished(page, &ConfirmPage::sendingFinished);
    button(page, "cartConfirmButton")->click();
    QTRY_COMPARE(host->dialogCount(), 1);
    auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->texts(),
             (QStringList{QStringLiteral("ERROR"), QStringLiteral("UNABLE TO PROCESS ORDER"), message}));
    // Counted now, so the retry can be judged by what it adds.
    const int sent = f->strategy->orders.size() + f->strategy->requests.size();
    QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());

    // RETRY sends again from the start; CANCEL leaves the page open.
    // The first dialog is deleted; a new one may take its address.
    const QPointer<CartOutcomeDialog> first(dialog);
    dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeRetry"))->click();
    // The first attempt reports finished when RETRY starts the next one.
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(!first);
    QTRY_VERIFY(host->dialogCount() == 1 && host->topOverlay()->findChild<CartOutcomeDialog *>());
    // With an address, the retry reaches the backend once more. Without one, it fails again before
    // anything is recorded.
    QCOMPARE(f->strategy->orders.size() + f->strategy->requests.size(), withAddress ? sent + 1 : sent);
    host->topOverlay()->findChild<DefaultButton *>(QStringLiteral("cartOutcomeCancel"))->click();
    QTRY_COMPARE(host->dialogCount(), 0);
    // CANCEL ends the second attempt: two finished signals in all, the page still open and CONFIRM
    // usable again.
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(navigator->depth(), 2);
    QVERIFY(!page->isSending());
    QTRY_VERIFY(button(page, "cartConfirmButton")->isEnabled());
}

// Sent from the keyboard, the confirmation opens with the keys on its first control.
void TestCartPages::confirmationOpensWithTheKeysOnItsFirstControl()
{
    fillReorder();
    QTRY_VERIFY(button(cartPage, "cartSendButton") && button(cartPage, "cartSendButton")->isEnabled());
    DefaultButton *send = button(cartPage, "cartSendButton");
    send->setFocus();
    QTRY_VERIFY(send->hasFocus());
    // Space on the focused send button, not a click, so the page opens as from the keyboard.
    QTest::keyClick(send, Qt::Key_Space);
    QTRY_COMPARE(navigator->depth(), 2);
    auto *page = navigator->currentPage()->findChild<ConfirmPage *>();
    QVERIFY(page);
    // The page scrolls as a whole: its scrolling area comes first, where the arrows scroll
    // it and Tab goes on to its buttons.
    QTRY_VERIFY(button(page, "cartConfirmButton"));
    // The focus is on the page's scroll area rather than on CONFIRM, so an arrow key scrolls the
    // page.
    QTRY_COMPARE(QApplication::focusWidget(), page->findChild<QScrollArea *>(u"cartScroll"_s));
}

void TestCartPages::heldReturnSendsNothing_data()
{
    // Three rows: Return held on the cart with the keys left there, held with CONFIRM focused, and
    // a real new press 40 ms after the release on CONFIRM. Only the last expects an order.
    QTest::addColumn<bool>("confirmFocused"); // the keys moved to CONFIRM while Return is held
    QTest::addColumn<quint64>("gap");         // between the release and the next press
    QTest::addColumn<int>("orders");
    QTest::newRow("held from the cart") << false << quint64(0) << 0;
    QTest::newRow("held, CONFIRM focused meanwhile") << true << quint64(0) << 0;
    QTest::newRow("pressed anew on CONFIRM") << true << quint64(40) << 1;
}

// Return held on REORDER opens the confirmation; its repeats, whether Qt tells them or
// sends them as a release and a press of one time, send no order. Only a new press on
// CONFIRM does.
void TestCartPages::heldReturnSendsNothing()
{
    QFETCH(bool, confirmFocused);
    QFETCH(quint64, gap);
    QFETCH(int, orders);
    fillReorder();
    QTRY_VERIFY(button(cartPage, "cartSendButton") && button(cartPage, "cartSendButton")->isEnabled());
    DefaultButton *send = button(cartPage, "cartSendButton");
    send->setFocus();
    QTRY_VERIFY(send->hasFocus());
    QWindow *window = host->windowHandle();
    // Event times are set by hand from 10000 ms, so the time of each release and press can be
    // chosen exactly.
    quint64 time = 10000;
    // The first press on the focused send button opens the confirmation.
    test::queueKey(window, QEvent::KeyPress, Qt::Key_Return, time);
    QTRY_COMPARE(navigator->depth(), 2);
    auto *page = navigator->currentPage()->findChild<ConfirmPage *>();
    QVERIFY(page);
    QTRY_VERIFY(button(page, "cartConfirmButton"));
    if (confirmFocused) {
        button(page, "cartConfirmButton")->setFocus();
        QTRY_VERIFY(button(page, "cartConfirmButton")->hasFocus());
    }
    // Repeats whose press Qt found queued: it tells them.
    for (int repeat = 0; repeat < 3; ++repeat) {
        time += 33;
        test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time, true);
        test::queueKey(window, QEvent::KeyPress, Qt::Key_Return, time, true);
    }
    // The plain release lands at 10132 (10000 + 3 × 33 + 33). With gap 0 the next press shares
    // that time and looks like a repeat; with gap 40 it comes at 10172, with its release at 10202.
    time += 33;
    test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time);
    test::queueKey(window, QEvent::KeyPress, Qt::Key_Return, time + gap);
    test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time + gap + 30);
    // Waits until the window has received every queued key, up to 100 ms past the last press.
    QVERIFY(test::waitForKeysDelivered(window, time + gap + 100));
    if (orders > 0) {
        QTRY_COMPARE(f->strategy->orders.size(), orders);
        // The order's dialog is closed so the test ends with none open.
        QTRY_COMPARE(host->dialogCount(), 1);
        host->topOverlay()->findChild<DefaultButton *>(u"cartOutcomeOk"_s)->click();
        QTRY_COMPARE(host->dialogCount(), 0);
    } else {
        // One round is enough for a wrongly sent order to start; none may have, and the
        // confirmation stays open.
        QCoreApplication::processEvents();
        QVERIFY(!page->isSending());
        QCOMPARE(f->strategy->orders.size(), 0);
        QCOMPARE(navigator->depth(), 2);
    }
}

void TestCartPages::keyboardStaysOnThePageAfterTheOutcome_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("answerAtOnce"); // else it takes its time, as over a network
    QTest::addColumn<int>("width");
    // Each outcome is tried wide and at a phone width, so there are six rows.
    for (const int width : {1300, 480}) {
        const QByteArray at = " at " + QByteArray::number(width);
        QTest::newRow(QByteArray("order sent, OK" + at).constData()) << true << false << width;
        QTest::newRow(QByteArray("order failed, CANCEL" + at).constData()) << false << false << width;
        QTest::newRow(QByteArray("order failed at once, CANCEL" + at).constData()) << false << true << width;
    }
}

// Confirmed from the keyboard: once the outcome dialog is closed, a control of the page then
// shown has the keys, in view: the cart's first control after a sent order; after a failed
// one the confirmation's summary, never CONFIRM. With the pages sliding as they do in the
// program: a page on its way out holds no focus to pass on.
void TestCartPages::keyboardStaysOnThePageAfterTheOutcome()
{
    QFETCH(bool, success);
    QFETCH(bool, answerAtOnce);
    QFETCH(int, width);
    AnimationSettings::setEnabled(true);
    // Restores the disabled animations even when a check below returns early.
    const auto animationsOff = qScopeGuard([] { AnimationSettings::setEnabled(false); });
    // Narrow, a phone-sized page: the cart scrolls even when empty.
    host->resize(width, width < 600 ? 480 : 800);
    fillReorder();
    if (!success)
        f->strategy->orderResult = EOrderResult::failure(ApiErrorType::server);
    QTRY_VERIFY(button(cartPage, "cartSendButton") && button(cartPage, "cartSendButton")->isEnabled());
    DefaultButton *send = button(cartPage, "cartSendButton");
    send->setFocus();
    QTRY_VERIFY(send->hasFocus());
    // Reached with Tab, as a user does: the cart scrolls to it.
    cartPage->findChild<QScrollArea *>(u"cartScroll"_s)->ensureWidgetVisible(send);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    DefaultButton *confirm = button(page, "cartConfirmButton");
    confirm->setFocus();
    QTRY_VERIFY(confirm->hasFocus());

    // Only the slow rows hold the answer; the at-once rows get the dialog straight from the click.
    if (!answerAtOnce)
        f->strategy->gate = std::make_shared<PendingUpdate>(0);
    QTest::keyClick(confirm, Qt::Key_Space);
    // While the answer is held, the overlay shows and CONFIRM is disabled.
    if (!answerAtOnce) {
        QTRY_VERIFY(overlay->isShowing());
        QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());
        // The gate is released with true in both outcomes; the failure comes from orderResult.
        f->strategy->gate->finish(true);
    }
    QTRY_COMPARE(host->dialogCount(), 1);
    // Behind the dialog the page shows the sending: the button pressed is no more.
    QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());
    auto *answer =
        host->topOverlay()->findChild<DefaultButton *>(success ? u"cartOutcomeOk"_s : u"cartOutcomeCancel"_s);
    QVERIFY(answer);
    answer->setFocus();
    QTRY_VERIFY(answer->hasFocus());
    QTest::keyClick(answer, Qt::Key_Space);
    QTRY_COMPARE(host->dialogCount(), 0);
    // A sent order pops back to the cart; a failed one keeps the confirmation and waits until it
    // stops sending.
    if (success)
        QTRY_COMPARE(navigator->depth(), 1);
    else
        QTRY_VERIFY(!page->isSending());

    // Looked up as the focus is checked: the cart rebuilds its switch after the order.
    const auto expected = [this, page, success](const QWidget *focus) {
        if (success)
            return focus == cartPage->findChild<CartTypeSwitchButton *>();
        return focus == page->findChild<QScrollArea *>(u"cartScroll"_s)
               || focus == button(page, "cartConfirmBack");
    };
    // The focus must be one of the expected widgets, visible, enabled and inside the visible area.
    const auto keysInView = [&expected] {
        QWidget *focus = QApplication::focusWidget();
        return focus && expected(focus) && focus->isVisible() && focus->isEnabled() && test::isInView(focus);
    };
    // Names the focused widget's class and object name in the failure message.
    const auto describe = [] {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? QByteArray(focus->metaObject()->className()) + ' ' + focus->objectName().toUtf8()
                     : QByteArray("no widget");
    };
    QTRY_VERIFY2(keysInView(), describe().constData());
    // The focus must still be right after five more rounds, so focus that lands briefly and then
    // moves on fails.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY2(keysInView(), describe().constData());
}

void TestCartPages::demoModeDisablesConfirm()
{
    fillReorder();
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    // The user data is copied, changed and set back, so the notifier reports a change.
    UserData u = *f->userNotifier->state();
    u.prohibitOrder = true;
    f->userNotifier->setUserData(u);
    // The demo flag changes the button's label and disables it while the page stays open; clearing
    // the flag restores both.
    QTRY_COMPARE(button(page, "cartConfirmButton")->params().label,
                 QStringLiteral("REORDER NOT ALLOWED IN DEMO MODE"));
    QVERIFY(!button(page, "cartConfirmButton")->isEnabled());
    u.prohibitOrder = false;
    f->userNotifier->setUserData(u);
    QTRY_COMPARE(button(page, "cartConfirmButton")->params().label, QStringLiteral("CONFIRM REORDER"));
    QVERIFY(button(page, "cartConfirmButton")->isEnabled());
}

void TestCartPages::keptLineKeepsItsCardAndTypedComment()
{
    const CartEntry line = specialGasLine();
    f->cart->addEntry(line);
    // The switch appears once there is a line; clicking it shows the labLine half, where the
    // special gas line sits.
    QTRY_VERIFY(cartPage->findChild<CartTypeSwitchButton *>());
    cartPage->findChild<CartTypeSwitchButton *>()->click();
    QTRY_COMPARE(cartPage->cartType(), CartType::labLine);
    AnimatedKeyedList *lines = nullptr;
    // The assignment inside the condition keeps the list once the row exists.
    QTRY_VERIFY((lines = cartPage->body()->entryList()) && lines->rowWidget(line.id));
    // The QPointer becomes null if the card is deleted, so a rebuilt card shows up at the check
    // below instead of as a stale pointer.
    QPointer<CartEntryCard> card = qobject_cast<CartEntryCard *>(lines->rowWidget(line.id));
    QVERIFY(card && card->commentRow());
    InputField *comment = card->commentRow()->field();
    comment->setFocus();
    QTRY_VERIFY(comment->hasFocus());
    // Text typed but not committed; it must survive the updates that follow.
    QTest::keyClicks(comment, QStringLiteral("ring twice"));

    // A new cart state: another line enters before the kept one is given a new quantity.
    CartEntry other = specialGasLine();
    // A different material number and sgUnique give the other line an id of its own.
    other.product.materialNumber = QStringLiteral("89551234");
    other.product.sgUnique = QStringLiteral("SG9");
    other.id = CartEntry::makeId(other.product.materialNumber, other.product.sgUnique);
    // These spies on the entry model count how the updates below reach it.
    QSignalSpy inserted(cartPage->body()->entryModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(cartPage->body()->entryModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(cartPage->body()->entryModel(), &QAbstractItemModel::modelReset);
    f->cart->addEntry(other);
    QTRY_VERIFY(lines->rowWidget(other.id));
    // The new line is one insertion; the line that stayed unchanged is left alone.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(changed.count(), 0);
    // Changing the kept line's quantity must come as one dataChanged and no reset.
    QVERIFY(f->cart->adjust(line, 5));
    // Passes early if the card was deleted, so the wait ends and the QVERIFY2 below reports it.
    QTRY_VERIFY(!card || card->amountRow()->amount() == 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);
    QVERIFY2(card, "the kept line's card was made anew");

    // The row still maps to the very same card, and its field still has the focus and the text.
    QCOMPARE(lines->rowWidget(line.id), card.data());
    QVERIFY(comment->hasFocus());
    QCOMPARE(comment->text(), QStringLiteral("ring twice"));
    // Typing alone still commits nothing.
    QCOMPARE(f->cart->state().labLineEntries.first().comment, std::nullopt);

    // Removing the other line leaves the kept one as it was.
    QVERIFY(f->cart->adjust(other, 0));
    QTRY_VERIFY(!lines->rowWidget(other.id));
    QCOMPARE(lines->rowWidget(line.id), card.data());
    QVERIFY(comment->hasFocus());
}

void TestCartPages::pageOnAHiddenTabIsBuiltWhenShown()
{
    // A page on a tab not opened yet makes no widgets while the cart changes; shown, it
    // has them at once, with the cart as it is then, before its first paint.
    QStackedWidget tabs;
    // Index 0 is shown first, so the cart page sits on a hidden tab.
    tabs.addWidget(new QWidget);
    auto *page = new CartPage(*container);
    tabs.addWidget(new PageLayout(page));
    tabs.resize(1300, 900);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    const CartEntry line = standardLine();
    f->cart->addEntry(line);
    QCoreApplication::processEvents();
    // Even after the cart changed and events ran, the hidden page has no body.
    QVERIFY(page->body() == nullptr);

    tabs.setCurrentIndex(1);
    // Checked without waiting: switching tabs builds the body synchronously.
    QVERIFY(page->body() != nullptr);
    QVERIFY(page->body()->isVisible());
    QTRY_VERIFY(page->body()->entryList() && page->body()->entryList()->rowWidget(line.id));
}

void TestCartPages::manyLinesMakeCardsOnlyInView()
{
    QStringList ids;
    // 2000 lines with material numbers 100000000 to 100001999, so each has its own id.
    for (int i = 0; i < 2000; ++i) {
        CartEntry e = standardLine();
        e.product.materialNumber = QString::number(100000000 + i);
        e.id = CartEntry::makeId(e.product.materialNumber, std::nullopt);
        ids.append(e.id);
        f->cart->addEntry(e);
    }
    AnimatedKeyedList *lines = nullptr;
    QTRY_VERIFY((lines = cartPage->body()->entryList()) && lines->rowWidget(ids.first()));
    // Fewer than 30 cards exist for the 2000 rows, and row 100 has none.
    QVERIFY(lines->realisedCount() < 30);
    QVERIFY(!lines->rowWidget(ids.at(100)));
    // The list still counts all 2000 rows as shown.
    QCOMPARE(lines->shownRowCount(), 2000);

    // The page scrolls over every line; scrolling makes the cards that come into view.
    auto *scroll = cartPage->body()->findChild<QScrollArea *>(QStringLiteral("cartScroll"));
    QVERIFY(scroll);
    // The scroll range spans more than 1000 rows' height, so it is sized from all rows and not
    // just the built cards.
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 1000 * lines->rowExtent(ids.first()));
    // Half the range lands near row 1000, so rows 900 to 1100 should include some that are built.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    QTRY_VERIFY(!lines->rowWidget(ids.first()));
    const auto shown = std::count_if(ids.cbegin() + 900, ids.cbegin() + 1100,
                                     [lines](const QString &id) { return lines->rowWidget(id) != nullptr; });
    QVERIFY(shown > 0);
    // After scrolling, the number of built cards is still under 30, so cards that left the view
    // are dropped.
    QVERIFY(lines->realisedCount() < 30);
}

void TestCartPages::columnsFitBesideTheirScrollBars_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    // Three locales at 900 wide, plus French at 1300 and 480, to cover each layout width.
    QTest::newRow("French at 900") << u"fr_BE"_s << 900;
    QTest::newRow("German at 900") << u"de_AT"_s << 900;
    QTest::newRow("Polish at 900") << u"pl"_s << 900;
    QTest::newRow("French at 1300") << u"fr_BE"_s << 1300;
    QTest::newRow("French at 480") << u"fr_BE"_s << 480;
}

// A column wider than its scroll area would run under the scroll bar and lose its right
// edge: the area scrolls only up and down.
void TestCartPages::columnsFitBesideTheirScrollBars()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    // The locale changes every label's text, and so the columns' widths; English is loaded back
    // when the test ends.
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    // A window of its own, with LayoutState and PagePadding around the page, sized to the row's
    // width.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *layoutState = new LayoutState;
    auto *page = new CartPage(*container);
    layoutState->setContent(new PageLayout(new PagePadding(page)));
    layout->addWidget(layoutState);
    window.resize(width, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The page has been built once its send button is visible.
    QTRY_VERIFY(button(page, "cartSendButton") != nullptr);
    // The columns settle over a few rounds of layout requests.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    int checked = 0;
    for (const QScrollArea *area : page->findChildren<QScrollArea *>()) {
        // Hidden areas and areas with no content have nothing to measure.
        if (!area->isVisibleTo(&window) || area->widget() == nullptr)
            continue;
        ++checked;
        QTRY_VERIFY2(area->widget()->width() <= area->viewport()->width(),
                     qPrintable(u"%1: %2 wide in %3"_s.arg(area->objectName())
                                    .arg(area->widget()->width())
                                    .arg(area->viewport()->width())));
    }
    // At least one area must be checked, so the test cannot pass without testing anything.
    QVERIFY(checked > 0);
}

void TestCartPages::deliveryDateButtonKeepsOneLine_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    // The Belgian label is the longest; the side column at 900 is the narrowest.
    QTest::newRow("French at 900") << u"fr_BE"_s << 900 << true;
    QTest::newRow("German at 900") << u"de_AT"_s << 900 << false;
    QTest::newRow("English at 1300") << u"en"_s << 1300 << false;
}

// The kit's coloured button: where the card is too narrow for the label, the label is cut
// on its one line and the button keeps its height and stays inside the card.
void TestCartPages::deliveryDateButtonKeepsOneLine()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    QFETCH(bool, cut);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *layoutState = new LayoutState;
    auto *page = new CartPage(*container);
    layoutState->setContent(new PageLayout(new PagePadding(page)));
    layout->addWidget(layoutState);
    window.resize(width, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Several buttons may carry the name; only a visible one that has been given a width is
    // measured.
    const auto shownButton = [page]() -> ColoredSvgAssetButton * {
        for (auto *b : page->findChildren<ColoredSvgAssetButton *>(u"cartDeliveryDateButton"_s))
            if (b->isVisibleTo(page) && b->width() > 0)
                return b;
        return nullptr;
    };
    QTRY_VERIFY(shownButton());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    ColoredSvgAssetButton *date = shownButton();
    // The button shows the localized label in the theme's primary colours.
    QCOMPARE(date->label(), S::cart_deliveryDate_button());
    QCOMPARE(date->backgroundColor(), currentTheme().colorScheme.primary);
    QCOMPARE(date->foregroundColor(), currentTheme().colorScheme.onPrimary);
    // The button may be narrower than its label needs, which is what lets it be cut.
    QVERIFY(date->minimumSizeHint().width() < date->sizeHint().width());
    // The height stays that of one line whatever the width.
    QTRY_COMPARE(date->height(), date->sizeHint().height());
    QVERIFY(date->parentWidget()->rect().contains(date->geometry()));
    // The button is narrower than its hint exactly in the rows expected to cut.
    QCOMPARE(date->width() < date->sizeHint().width(), cut);
    if (cut) {
        // A cut label ends in an ellipsis and is shorter than the full label.
        QVERIFY2(date->shownLabel().endsWith(u'…'), qPrintable(date->shownLabel()));
        QVERIFY(date->shownLabel().size() < date->label().size());
    } else {
        QCOMPARE(date->shownLabel(), date->label());
    }
}

// A click on the other half rebuilds the parts around the switch: the focus goes to the new
// switch, not down the chain to whatever control followed the old parts.
// Where a title just fits without its star, the star goes to the next line with the last
// word, not alone.
void TestCartPages::requiredMarkStaysWithItsWord()
{
    f->cart->addEntry(standardLine());
    QTRY_VERIFY(cartPage->findChild<QWidget *>(u"cartReferenceCard"_s));
    const auto *title = cartPage->findChild<QWidget *>(u"cartReferenceCard"_s)->findChild<ElidedLabel *>();
    QVERIFY(title);
    const QString text = title->text();
    QVERIFY(text.endsWith(u'*'));
    // The width of the title without its last two characters, measured on one line with room for
    // 1e6.
    const qreal withoutStar = ElidedLabel::measure(text.chopped(2), title->textFont(), 0, 1e6).width();
    // Splits the whole title at that width plus one, which leaves room for everything but the
    // star.
    const QStringList lines = ElidedLabel::lines(text, title->textFont(), 0, withoutStar + 1);
    // Two lines are expected, and the second must hold more than a lone star.
    QVERIFY2(lines.size() == 2 && lines.last().trimmed() != u"*"_s, qPrintable(lines.join(u'|')));
}

void TestCartPages::switchKeepsTheFocusWhenClicked()
{
    f->cart->addEntry(standardLine());
    f->cart->addEntry(specialGasLine());
    // Several switches may exist while parts are rebuilt; only a visible one with a height is
    // clicked.
    const auto shownSwitch = [this]() -> CartTypeSwitchButton * {
        for (CartTypeSwitchButton *b : cartPage->findChildren<CartTypeSwitchButton *>())
            if (b->isVisibleTo(cartPage) && b->height() > 0)
                return b;
        return nullptr;
    };
    // First to labLine by clicking the right half, then back to normal by clicking the left half.
    for (const CartType half : {CartType::labLine, CartType::normal}) {
        QTRY_VERIFY(shownSwitch());
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        QPointer<CartTypeSwitchButton> clicked = shownSwitch();
        QVERIFY(clicked);
        QWidget *other =
            half == CartType::labLine ? static_cast<QWidget *>(clicked->rightHalf()) : clicked->leftHalf();
        // A mouse click at the centre of the other half, so the focus follows from the click.
        QTest::mouseClick(clicked, Qt::LeftButton, {}, other->geometry().center());
        QTRY_COMPARE(cartPage->cartType(), half);
        // The old switch is deleted or hidden, since the parts around it were rebuilt.
        QTRY_VERIFY(!clicked || !clicked->isVisible());
        QCoreApplication::processEvents();
        // The focused widget must be a switch other than the one clicked, and it must be visible.
        auto *focus = qobject_cast<CartTypeSwitchButton *>(QApplication::focusWidget());
        QVERIFY2(focus, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                    : "no widget");
        QVERIFY(focus != clicked);
        QVERIFY(focus->isVisible());
    }
}

void TestCartPages::wrappedConfirmLabelFitsItsButton_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    // Long demo labels at narrow widths, where CONFIRM cannot fit its label on one line.
    QTest::newRow("Polish at 480") << u"pl"_s << 480;
    QTest::newRow("Portuguese at 480") << u"pt"_s << 480;
    QTest::newRow("Polish at 380") << u"pl"_s << 380;
}

// The demo mode's long label wraps on a narrow window: the button grows to show all its lines.
void TestCartPages::wrappedConfirmLabelFitsItsButton()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    // Demo mode is on before the page opens, so the long label is there from the start.
    UserData u = *f->userNotifier->state();
    u.prohibitOrder = true;
    f->userNotifier->setUserData(u);
    fillReorder();
    host->resize(width, 900);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    DefaultButton *confirm = button(page, "cartConfirmButton");
    // Disabled by demo mode, as in demoModeDisablesConfirm.
    QVERIFY(!confirm->isEnabled());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY(confirm->width() > 0);
    // Needing more than the one-line height at this width shows the label wraps; otherwise the row
    // would test nothing.
    QVERIFY2(confirm->heightForWidth(confirm->width()) > confirm->sizeHint().height(),
             "the label fits one line");
    // The button's actual height grows to the height needed for its width.
    QTRY_COMPARE(confirm->height(), confirm->heightForWidth(confirm->width()));
}

void TestCartPages::confirmSideCardsFitTheirColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneLine");
    // Only English at 1300 has room for the label and the date on one line.
    QTest::newRow("German for Switzerland at 900") << u"de_CH"_s << 900 << false;
    QTest::newRow("German at 900") << u"de_AT"_s << 900 << false;
    QTest::newRow("English at 900") << u"en"_s << 900 << false;
    QTest::newRow("English at 1300") << u"en"_s << 1300 << true;
    QTest::newRow("German for Switzerland at 480") << u"de_CH"_s << 480 << false;
    QTest::newRow("German at 480") << u"de_DE"_s << 480 << false;
}

// The delivery date's row on the confirmation page: a label and a date too wide together for
// the side column must not widen it, or the cards' right edges go under the scroll bar.
void TestCartPages::confirmSideCardsFitTheirColumn()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    QFETCH(bool, oneLine);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    // A long date with two-digit day and month, so the row is as wide as a date gets.
    f->cart->setNormalDeliveryDate(QDate(2024, 12, 31));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *layoutState = new LayoutState;
    // The members are pointed at this window's page, so openConfirm drives it rather than the one
    // init built.
    cartPage = new CartPage(*container);
    navigator = new Navigator(new PageLayout(new PagePadding(cartPage)));
    layoutState->setContent(navigator);
    layout->addWidget(layoutState);
    window.resize(width, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    QTRY_VERIFY(page->findChild<QLabel *>(u"cartConfirmDate"_s));
    const QLabel *date = page->findChild<QLabel *>(u"cartConfirmDate"_s);
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    const QScrollArea *side = nullptr;
    // The side column is the visible scroll area whose content contains the date label; the last
    // match is kept.
    for (const QScrollArea *area : page->findChildren<QScrollArea *>())
        if (area->isVisibleTo(&window) && area->widget() && area->widget()->isAncestorOf(date))
            side = area;
    QVERIFY(side);
    QTRY_VERIFY2(side->widget()->width() <= side->viewport()->width(),
                 qPrintable(u"%1 wide in %2"_s.arg(side->widget()->width()).arg(side->viewport()->width())));
    // The date stays whole and inside its card.
    const QRect shown(date->mapTo(side->viewport(), QPoint(0, 0)), date->size());
    QVERIFY(side->viewport()->rect().contains(shown));
    // The date label is at least as wide as its text, so it is not cut.
    QVERIFY(date->width() >= date->fontMetrics().horizontalAdvance(date->text()));
    // Beside its label or under it, the date keeps to the right.
    QCOMPARE(date->geometry().right(), date->parentWidget()->contentsRect().right());
    // Where the label and the date fit on one line, the date stands beside its label.
    if (oneLine) {
        // On one line, every other direct child of the date's row is centred at the same height as
        // the date.
        for (const QWidget *beside :
             date->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (beside != date)
                QCOMPARE(beside->geometry().center().y(), date->geometry().center().y());
    }
}

KESTRIO_TEST_MAIN(TestCartPages)
#include "tst_cart_pages.moc"
