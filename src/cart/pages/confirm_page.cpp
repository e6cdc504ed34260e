/*
 * Shows what is about to be sent for one half of the cart and sends it when the user confirms. It
 * follows the cart controller and the user data from the container and rebuilds its body through
 * the rebuilder. confirm marks the page as sending and starts onConfirm. onConfirm freezes the
 * cart state in m_sent, awaits the controller's reorder or request, then reports the outcome in a
 * dialog; after a failure the user may retry once m_retryDelay has passed. endSending clears both
 * flags, so the page shows the live cart again and may send anew.
 */
#include "cart/pages/confirm_page.h"

#include "cart/controller/cart_controller.h"
#include "cart/pages/stateless_confirm_page.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "common/user_data_notifier.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/progress_overlay.h"

#include <QCoroTimer>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrio {

ConfirmPage::ConfirmPage(ProviderContainer &container, CartType type, CartCustomer customer,
                         std::optional<CartAddress> address, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_type(type)
    , m_customer(std::move(customer))
    , m_address(std::move(address))
    , m_rebuilder(this, [this] { rebuild(); })
{
    setObjectName(QStringLiteral("confirmPage"));
    Navigator::setPageTitle(this, S::cart_confirm_page_header());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both providers are followed the same way: the current value now, and each later one through
    // the callback.
    followCart(container.watch(cartProvider, this,
                               [this](const std::shared_ptr<CartController> &cart) { followCart(cart); }));
    followUser(container.watch(userDataNotifierProvider, this,
                               [this](const std::shared_ptr<UserDataNotifier> &user) { followUser(user); }));
}

ConfirmPage::~ConfirmPage()
{
    m_container.unwatch(cartProvider, this);
    m_container.unwatch(userDataNotifierProvider, this);
}

void ConfirmPage::followCart(const std::shared_ptr<CartController> &cart)
{
    // The container also announces every new state of the same cart.
    m_cart = cart;
    // Every announcement schedules a rebuild; this page compares no structure first.
    scheduleRebuild();
}

void ConfirmPage::followUser(const std::shared_ptr<UserDataNotifier> &user)
{
    m_user = user;
    scheduleRebuild();
}

bool ConfirmPage::event(QEvent *e)
{
    m_rebuilder.handle(e);
    return QWidget::event(e);
}

void ConfirmPage::scheduleRebuild()
{
    m_rebuilder.schedule();
}

void ConfirmPage::rebuild()
{
    if (!m_cart)
        return;
    // While sending and afterwards, the page shows the frozen state it sent, not the controller's
    // state, which may have changed since.
    const CartData &cart = m_sent ? *m_sent : m_cart->state();
    // Custom requests are shown for the lab-line half only.
    const bool reorder = m_type == CartType::normal;
    const bool sideColumnShown = m_rebuilder.takeSideColumnShown();
    const std::optional<UserData> user = m_user ? m_user->state() : std::nullopt;
    StatelessConfirmPageValues values{
        .type = m_type,
        .entries = reorder ? cart.normalEntries : cart.labLineEntries,
        .customRequests = reorder ? QList<CartCustomRequest>{} : cart.customRequests,
        .comment = reorder ? cart.normalOptions : cart.labLineOptions,
        .deliveryDate = reorder ? cart.normalDeliveryDate : cart.labLineDeliveryDate,
        .customerReference = cart.customerReference,
        .emptiesCylinder = cart.emptiesReturnedCylinder,
        .emptiesBundle = cart.emptiesReturnedBundle,
        .emptiesPallet = cart.emptiesReturnedPallet,
        .customer = m_customer,
        .address = m_address,
        .prohibitOrder = user && user->prohibitOrder,
        .sending = m_sending || m_sent.has_value(),
        .sideColumnShown = sideColumnShown,
        .onConfirm = [this] { confirm(); },
        .onBack = [this] { close(); },
    };
    if (m_body) {
        m_body->setValues(values);
        return;
    }
    m_body = new StatelessConfirmPage(values, this);
    layout()->addWidget(m_body);
    // On a page already shown, in the same paint rather than after it.
    m_body->show();
}

void ConfirmPage::confirm()
{
    // A page that leaves after a sending sends nothing more.
    if (m_sending || m_sent)
        return;
    // Set before the rebuild, so the body shows the page as sending and a second confirm finds the
    // guard set.
    m_sending = true;
    scheduleRebuild();
    startDetached(onConfirm(m_type), QStringLiteral("Sending the cart"));
}

QCoro::Task<> ConfirmPage::onConfirm(CartType type)
{
    QPointer<ConfirmPage> self(this);
    QPointer<ProgressOverlay> overlay = ProgressOverlay::of(this);
    if (overlay)
        overlay->showProgress(type == CartType::normal ? S::cart_confirm_sendingOrder_progress_message()
                                                       : S::cart_confirm_sendingRequest_progress_message());
    // Kept alive while the sending runs, whatever the page does meanwhile.
    const std::shared_ptr<CartController> cart = m_container.read(cartProvider);
    // The state taken just before sending; rebuilds show it until endSending.
    m_sent = cart->state();
    scheduleRebuild();
    CartOrderResult result;
    if (type == CartType::normal)
        result = co_await cart->confirmedReorderNormal();
    else
        result = co_await cart->confirmedRequestLabline(m_customer.email);
    if (overlay)
        overlay->dismiss();
    // Nothing is touched after the await if the page is gone.
    if (!self)
        co_return;
    DialogHost *host = DialogHost::of(this);
    // A hidden page, or one with no dialog host, shows no dialog; it only resets and reports the
    // outcome.
    if (!isVisible() || host == nullptr) {
        endSending();
        Q_EMIT sendingFinished(result.success);
        co_return;
    }
    if (result.success) {
        co_await host->showDialog(new DialogFrame(CartOutcomeDialog::success(type), 16),
                                  DialogOptions{.barrierDismissible = false});
        if (!self)
            co_return;
        // m_sending is cleared but m_sent is kept; endSending runs only when the page cannot be
        // popped.
        m_sending = false;
        Q_EMIT sendingFinished(true);
        // A page that leaves keeps showing what was sent while it goes.
        if (!close())
            endSending();
        co_return;
    }
    const QVariant answer = co_await host->showDialog(new DialogFrame(CartOutcomeDialog::failure(result), 16),
                                                      DialogOptions{.barrierDismissible = false});
    if (!self)
        co_return;
    Q_EMIT sendingFinished(false);
    // A false or empty answer means no retry, and the page returns to the live cart.
    if (!answer.toBool()) {
        endSending();
        co_return;
    }
    // A local timer awaited in place; if the page is deleted meanwhile, the check below ends the
    // coroutine.
    QTimer wait;
    wait.setTimerType(Qt::PreciseTimer);
    wait.setSingleShot(true);
    wait.start(m_retryDelay);
    co_await qCoro(&wait).waitForTimeout();
    if (!self)
        co_return;
    // The retry starts over: it shows progress again and freezes the cart's state anew, so edits
    // made in the meantime are sent.
    co_await onConfirm(type);
}

void ConfirmPage::endSending()
{
    m_sending = false;
    m_sent.reset();
    scheduleRebuild();
}

bool ConfirmPage::close()
{
    // True only when a navigator popped this page; otherwise the caller must reset the sending
    // itself.
    Navigator *navigator = Navigator::of(this);
    return navigator != nullptr && navigator->pop();
}

} // namespace kestrio
