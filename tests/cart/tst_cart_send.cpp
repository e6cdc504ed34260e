/*
 * Tests sending from the cart tab's pages on a CartPagesFixture, which gives each test the fixture
 * f with its cart, user notifier and recording strategy, the cart page, navigator, dialog host and
 * progress overlay. Each test fills a reorder with fillReorder, adjusts cart state or the
 * strategy's prepared results, and drives the confirm page opened by openConfirm through its
 * button or confirm(). It then checks what the strategy recorded in orders and requests, the
 * outcome dialog in the host, the overlay and both pages. A PendingUpdate placed in the strategy's
 * gate holds a sending open until finish is called, so the state during a sending can be observed.
 * The data-driven tests run the same flow for the normal and labLine cart types.
 */
#include "cart/pages/confirm_page.h"
#include "cart/widgets/cart_options_field.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "cart/widgets/cart_reference_field.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "cart_pages_fixture.h"
#include "support/registered_test.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/animated_keyed_list.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/progress_overlay.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// Sending from the cart tab's pages: what goes out, once, and what the pages show
// meanwhile and after.
class TestCartSend : public CartPagesFixture {
    Q_OBJECT

private Q_SLOTS:
    void sendButtonFollowsCommits();
    void reorderSentAndFieldsEmptied();
    void burstOfConfirmsSendsOnce();
    void sendTwiceInARow_data();
    void sendTwiceInARow();
    void sentHalfShownUntilDialogCloses();
    void failureDialogAndRetry_data();
    void failureDialogAndRetry();
    void demoModeDisablesConfirm();
};

void TestCartSend::sendButtonFollowsCommits()
{
    fillReorder();
    // With an empty comment the send button stays disabled, so a committed comment is one of the
    // conditions for sending.
    f->cart->setNormalOptions(QString());
    QTRY_VERIFY(cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal")));
    auto *comment = cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal"));
    DefaultButton *send = button(cartPage, "cartSendButton");
    QVERIFY(send);
    QVERIFY(!send->isEnabled());

    // Typing alone changes nothing in the cart; losing the focus commits.
    comment->setFocus();
    // Focus arrives through the event loop, hence the waiting check before typing.
    QTRY_VERIFY(comment->hasFocus());
    QTest::keyClicks(comment, QStringLiteral("ring twice"));
    QCOMPARE(f->cart->state().normalOptions, QString());
    QVERIFY(!button(cartPage, "cartSendButton")->isEnabled());
    // Moving the focus to the reference field is what commits the comment into the cart.
    cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"))->setFocus();
    QTRY_COMPARE(f->cart->state().normalOptions, QStringLiteral("ring twice"));
    QTRY_VERIFY(button(cartPage, "cartSendButton")->isEnabled());
    // The field kept what was typed.
    QCOMPARE(comment->toPlainText(), QStringLiteral("ring twice"));

    // The order number is judged as typed.
    auto *reference = cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"));
    // Clearing the reference disables sending without any change of focus, unlike the comment,
    // which must first be committed.
    reference->selectAll();
    QTest::keyClick(reference, Qt::Key_Backspace);
    QTRY_VERIFY(!button(cartPage, "cartSendButton")->isEnabled());
}

void TestCartSend::reorderSentAndFieldsEmptied()
{
    fillReorder();
    f->cart->setNormalEmptiesBundle(3);
    // The date is shown as day.month.year, so 12 March 2024 reads "12.03.2024" on both pages.
    f->cart->setNormalDeliveryDate(QDate(2024, 3, 12));
    QTRY_VERIFY(cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate")));
    QCOMPARE(cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate"))->text(),
             QStringLiteral("12.03.2024"));

    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    QTRY_VERIFY(page->findChild<QLabel *>(QStringLiteral("cartConfirmDate")));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartConfirmDate"))->text(),
             QStringLiteral("12.03.2024"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Cylinders"))->text(), QStringLiteral("0"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Pallets"))->text(), QStringLiteral("-"));

    button(page, "cartConfirmButton")->click();
    QTRY_COMPARE(host->dialogCount(), 1);
    auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->texts(), (QStringList{QStringLiteral("REORDER"), QStringLiteral("ORDER CONFIRMED")}));
    // The progress overlay is gone once the outcome dialog is up.
    QVERIFY(!overlay->isShowing());
    QCOMPARE(f->strategy->orders.size(), 1);
    // The order carries the reference PO-1 that the filled reorder held.
    QCOMPARE(f->strategy->orders.first().reference, QStringLiteral("PO-1"));

    dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
    // OK pops the confirm page, leaving only the cart page.
    QTRY_COMPARE(navigator->depth(), 1);

    // The sent half is empty, and so are its fields; the address stays.
    QTRY_VERIFY(!cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal")));
    QVERIFY(!cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal")));
    QCOMPARE(cartPage->commentValue(CartType::normal).text(), QString());
    QCOMPARE(f->cart->customerReferenceController().text(), QString());
    auto *cylinders = cartPage->findChild<EmptiesAmountDropDown *>(QStringLiteral("cartCylinders_normal"));
    QVERIFY(cylinders);
    // After sending, no cylinder amount is selected and the bundle drop-down is back at index 0,
    // though 3 was set before.
    QCOMPARE(cylinders->currentIndex(), -1);
    QCOMPARE(
        cartPage->findChild<EmptiesAmountDropDown *>(QStringLiteral("cartBundles_normal"))->currentIndex(),
        0);
    QVERIFY(f->cart->state().selectedAddress);

    // A new line brings the fields back, empty and without the earlier delivery date.
    f->cart->addEntry(cartStandardLine());
    QTRY_VERIFY(cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal")));
    QCOMPARE(cartPage->findChild<CartReferenceField *>(QStringLiteral("cartReference_normal"))->text(),
             QString());
    QCOMPARE(cartPage->findChild<CartOptionsField *>(QStringLiteral("cartComment_normal"))->toPlainText(),
             QString());
    QVERIFY(!cartPage->findChild<QLabel *>(QStringLiteral("cartDeliveryDate")));
}

void TestCartSend::burstOfConfirmsSendsOnce()
{
    fillReorder();
    // The gate holds the sending open, so every confirm below arrives while it is still pending.
    f->strategy->gate = std::make_shared<PendingUpdate>(0);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    DefaultButton *confirm = button(page, "cartConfirmButton");
    QVERIFY(confirm);
    // Two clicks, a direct confirm() and a Space key press all arrive, yet only one order is
    // recorded.
    confirm->click();
    confirm->click();
    page->confirm();
    QTest::keyClick(confirm, Qt::Key_Space);
    QTRY_COMPARE(f->strategy->orders.size(), 1);
    QVERIFY(overlay->isShowing());
    QCOMPARE(overlay->text(), QStringLiteral("Sending Order..."));
    // A confirm during the pending sending is ignored as well; the count stays 1 after the gate
    // finishes.
    page->confirm();
    f->strategy->gate->finish(true);
    QTRY_COMPARE(host->dialogCount(), 1);
    QVERIFY(!overlay->isShowing());
    QCOMPARE(f->strategy->orders.size(), 1);
}

void TestCartSend::sendTwiceInARow_data()
{
    QTest::addColumn<bool>("request");
    QTest::newRow("re-order") << false;
    QTest::newRow("request") << true;
}

// The backend's confirmation text is shared with the result the page awaits;
// a result destroyed once too often frees it under the next sending.
void TestCartSend::sendTwiceInARow()
{
    QFETCH(bool, request);
    const CartType type = request ? CartType::labLine : CartType::normal;
    // Made at run time, as a parsed answer is: a literal's text is never freed.
    const QString confirmation = QStringLiteral("Order %1 received").arg(42);
    f->strategy->orderResult = EOrderResult::ok(EOrderConfirmation{confirmation});
    // Each round refills the reorder and adds a special gas line, so both cart types have
    // something to send.
    for (int round = 1; round <= 2; ++round) {
        fillReorder();
        f->cart->addEntry(cartSpecialGasLine());
        ConfirmPage *page = openConfirm(type);
        QVERIFY(page);
        QSignalSpy finished(page, &ConfirmPage::sendingFinished);
        button(page, "cartConfirmButton")->click();
        QTRY_COMPARE(host->dialogCount(), 1);
        auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
        QVERIFY(dialog);
        dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
        QTRY_COMPARE(navigator->depth(), 1);
        // Each round's page reports exactly one finished sending, with success true.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // Orders and requests are summed, since the cart type decides which list a sending lands
        // in; after round n the total is n.
        QCOMPARE(f->strategy->orders.size() + f->strategy->requests.size(), round);
    }
    // After two sendings the prepared result must still hold the run-time confirmation text
    // unchanged.
    QCOMPARE(f->strategy->orderResult.data->message.value_or(QString()), confirmation);
}

void TestCartSend::sentHalfShownUntilDialogCloses()
{
    fillReorder();
    f->cart->setNormalEmptiesCylinder(2);
    // The gate keeps the sending pending, so the disabled button can be seen during it.
    f->strategy->gate = std::make_shared<PendingUpdate>(0);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    const QString lineId = cartStandardLine().id;
    // Waits until the standard line's row exists, so the same row can be checked again after the
    // cart is emptied.
    QTRY_VERIFY(page->findChild<AnimatedKeyedList *>(QStringLiteral("cartConfirmLines"))->rowWidget(lineId));
    button(page, "cartConfirmButton")->click();
    QTRY_COMPARE(f->strategy->orders.size(), 1);
    // No second press while the sending runs.
    QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());

    f->strategy->gate->finish(true);
    QTRY_COMPARE(host->dialogCount(), 1);
    // A successful sending empties the cart's normal half and its cylinder count at once, even
    // while the dialog is open.
    QVERIFY(f->cart->state().normalEntries.isEmpty());
    QVERIFY(!f->cart->state().emptiesReturnedCylinder);
    // Behind the dialog the page still shows what was sent.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto *lines = page->findChild<AnimatedKeyedList *>(QStringLiteral("cartConfirmLines"));
    QVERIFY(lines->rowWidget(lineId));
    QCOMPARE(lines->shownRowCount(), 1);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("cartValue_Cylinders"))->text(), QStringLiteral("2"));
    // The button stays disabled until the dialog is closed.
    QVERIFY(!button(page, "cartConfirmButton")->isEnabled());

    host->topOverlay()->findChild<DefaultButton *>(QStringLiteral("cartOutcomeOk"))->click();
    QTRY_COMPARE(navigator->depth(), 1);
}

void TestCartSend::failureDialogAndRetry_data()
{
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("withAddress");
    QTest::addColumn<QString>("message");
    // A server failure with no backend text leaves the dialog's third line empty.
    QTest::newRow("re-order without backend text") << false << true << QString();
    // Without a selected address nothing reaches the strategy, on the first try or the retry, and
    // the dialog names the missing address.
    QTest::newRow("address no longer set") << false << false << QStringLiteral("Address not set");
    // A labLine cart goes out as a request, whose prepared contact-not-found result gives this
    // text.
    QTest::newRow("request without contact") << true << true << QStringLiteral("Contact not found");
}

void TestCartSend::failureDialogAndRetry()
{
    QFETCH(bool, request);
    QFETCH(bool, withAddress);
    QFETCH(QString, message);
    fillReorder();
    f->cart->addEntry(cartSpecialGasLine());
    f->strategy->orderResult = EOrderResult::failure(ApiErrorType::server);
    f->strategy->requestResult = RequestResult::contactNotFound();
    const CartType type = request ? CartType::labLine : CartType::normal;
    ConfirmPage *page = openConfirm(type);
    QVERIFY(page);
    // A short retry delay keeps the retry within the QTRY timeouts.
    page->setRetryDelay(std::chrono::milliseconds(20));
    if (!withAddress)
        f->cart->setSelectedAddress(std::nullopt);

    QSignalSpy finished(page, &ConfirmPage::sendingFinished);
    button(page, "cartConfirmButton")->click();
    QTRY_COMPARE(host->dialogCount(), 1);
    auto *dialog = host->topOverlay()->findChild<CartOutcomeDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->texts(),
             (QStringList{QStringLiteral("ERROR"), QStringLiteral("UNABLE TO PROCESS ORDER"), message}));
    // Counted after the first attempt; the retry then adds one sending only when an address is
    // set.
    const int sent = f->strategy->orders.size() + f->strategy->requests.size();
    QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());

    // RETRY sends again from the start; CANCEL leaves the page open.
    // The first dialog is deleted; a new one may take its address.
    const QPointer<CartOutcomeDialog> first(dialog);
    dialog->findChild<DefaultButton *>(QStringLiteral("cartOutcomeRetry"))->click();
    // sendingFinished fires once per closed outcome dialog: here for the first after Retry, and
    // again after Cancel below.
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(!first);
    QTRY_VERIFY(host->dialogCount() == 1 && host->topOverlay()->findChild<CartOutcomeDialog *>());
    QCOMPARE(f->strategy->orders.size() + f->strategy->requests.size(), withAddress ? sent + 1 : sent);
    host->topOverlay()->findChild<DefaultButton *>(QStringLiteral("cartOutcomeCancel"))->click();
    QTRY_COMPARE(host->dialogCount(), 0);
    QTRY_COMPARE(finished.count(), 2);
    // Cancel keeps the confirm page on top of the cart page and ends the sending, so confirming is
    // possible again.
    QCOMPARE(navigator->depth(), 2);
    QVERIFY(!page->isSending());
    QTRY_VERIFY(button(page, "cartConfirmButton")->isEnabled());
}

void TestCartSend::demoModeDisablesConfirm()
{
    fillReorder();
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    // Only prohibitOrder changes; the confirm button's label and enabled state follow it in both
    // directions while the page is open.
    UserData u = *f->userNotifier->state();
    u.prohibitOrder = true;
    f->userNotifier->setUserData(u);
    QTRY_COMPARE(button(page, "cartConfirmButton")->params().label,
                 QStringLiteral("REORDER NOT ALLOWED IN DEMO MODE"));
    QVERIFY(!button(page, "cartConfirmButton")->isEnabled());
    u.prohibitOrder = false;
    f->userNotifier->setUserData(u);
    QTRY_COMPARE(button(page, "cartConfirmButton")->params().label, QStringLiteral("CONFIRM REORDER"));
    QVERIFY(button(page, "cartConfirmButton")->isEnabled());
}

KESTRIO_TEST_MAIN(TestCartSend)
#include "tst_cart_send.moc"
