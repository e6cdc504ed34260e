#include "cart/pages/confirm_page.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart_pages_fixture.h"
#include "support/in_view.h"
#include "support/registered_test.h"
#include "support/window_system_keys.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/progress_overlay.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// Sending from the cart tab's pages by keyboard: where the keys are on the way, and that a
// held key sends nothing.
class TestCartSendKeys : public CartPagesFixture {
    Q_OBJECT

private Q_SLOTS:
    void confirmationOpensWithTheKeysOnItsFirstControl();
    void heldReturnSendsNothing_data();
    void heldReturnSendsNothing();
    void keyboardStaysOnThePageAfterTheOutcome_data();
    void keyboardStaysOnThePageAfterTheOutcome();
};

// Sent from the keyboard, the confirmation opens with the keys on its first control.
void TestCartSendKeys::confirmationOpensWithTheKeysOnItsFirstControl()
{
    fillReorder();
    QTRY_VERIFY(button(cartPage, "cartSendButton") && button(cartPage, "cartSendButton")->isEnabled());
    DefaultButton *send = button(cartPage, "cartSendButton");
    send->setFocus();
    QTRY_VERIFY(send->hasFocus());
    QTest::keyClick(send, Qt::Key_Space);
    QTRY_COMPARE(navigator->depth(), 2);
    auto *page = navigator->currentPage()->findChild<ConfirmPage *>();
    QVERIFY(page);
    // The page scrolls as a whole: its scrolling area comes first, where the arrows scroll
    // it and Tab goes on to its buttons.
    QTRY_VERIFY(button(page, "cartConfirmButton"));
    QTRY_COMPARE(QApplication::focusWidget(), page->findChild<QScrollArea *>(u"cartScroll"_s));
}

void TestCartSendKeys::heldReturnSendsNothing_data()
{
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
void TestCartSendKeys::heldReturnSendsNothing()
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
    quint64 time = 10000;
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
    time += 33;
    test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time);
    test::queueKey(window, QEvent::KeyPress, Qt::Key_Return, time + gap);
    test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time + gap + 30);
    QVERIFY(test::waitForKeysDelivered(window, time + gap + 100));
    if (orders > 0) {
        QTRY_COMPARE(f->strategy->orders.size(), orders);
        QTRY_COMPARE(host->dialogCount(), 1);
        host->topOverlay()->findChild<DefaultButton *>(u"cartOutcomeOk"_s)->click();
        QTRY_COMPARE(host->dialogCount(), 0);
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!page->isSending());
        QCOMPARE(f->strategy->orders.size(), 0);
        QCOMPARE(navigator->depth(), 2);
    }
}

void TestCartSendKeys::keyboardStaysOnThePageAfterTheOutcome_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("answerAtOnce"); // else it takes its time, as over a network
    QTest::addColumn<int>("width");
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
void TestCartSendKeys::keyboardStaysOnThePageAfterTheOutcome()
{
    QFETCH(bool, success);
    QFETCH(bool, answerAtOnce);
    QFETCH(int, width);
    AnimationSettings::setEnabled(true);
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

    if (!answerAtOnce)
        f->strategy->gate = std::make_shared<PendingUpdate>(0);
    QTest::keyClick(confirm, Qt::Key_Space);
    if (!answerAtOnce) {
        QTRY_VERIFY(overlay->isShowing());
        QTRY_VERIFY(!button(page, "cartConfirmButton")->isEnabled());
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
    const auto keysInView = [&expected] {
        QWidget *focus = QApplication::focusWidget();
        return focus && expected(focus) && focus->isVisible() && focus->isEnabled() && test::isInView(focus);
    };
    const auto describe = [] {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? QByteArray(focus->metaObject()->className()) + ' ' + focus->objectName().toUtf8()
                     : QByteArray("no widget");
    };
    QTRY_VERIFY2(keysInView(), describe().constData());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY2(keysInView(), describe().constData());
}

KESTRIO_TEST_MAIN(TestCartSendKeys)
#include "tst_cart_send_keys.moc"
