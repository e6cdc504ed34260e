#pragma once

#include "cart/model/cart_address.h"
#include "cart/model/cart_customer.h"
#include "cart/model/cart_data.h"
#include "cart/model/cart_type.h"
#include "cart/pages/cart_page_rebuilder.h"
#include "cart/pages/stateless_confirm_page.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

namespace kestrio {

class CartController;
class ProviderContainer;
class StatelessConfirmPage;
class UserDataNotifier;

// Shows one half of the cart as it will be sent, sends it under the
// application's progress overlay and tells the outcome. One sending at a time.
class ConfirmPage : public QWidget {
    Q_OBJECT

public:
    ConfirmPage(ProviderContainer &container, CartType type, CartCustomer customer,
                std::optional<CartAddress> address, QWidget *parent = nullptr);
    ~ConfirmPage() override;

    // Sends the half; a press while a sending (or its dialog) runs does nothing.
    void confirm();
    [[nodiscard]] bool isSending() const { return m_sending; }
    // RETRY waits this long before sending again.
    void setRetryDelay(std::chrono::milliseconds delay) { m_retryDelay = delay; }

Q_SIGNALS:
    // A sending has finished and its dialog has closed (also after a dropped result).
    void sendingFinished(bool success);

protected:
    bool event(QEvent *e) override;

private:
    void followCart(const std::shared_ptr<CartController> &cart);
    void followUser(const std::shared_ptr<UserDataNotifier> &user);
    void scheduleRebuild();
    void rebuild();
    QCoro::Task<> onConfirm(CartType type);
    // Follows the cart again once a sending and its dialog are over.
    void endSending();
    bool close();

    ProviderContainer &m_container;
    CartType m_type;
    CartCustomer m_customer;
    std::optional<CartAddress> m_address;
    CartPageRebuilder m_rebuilder;
    std::shared_ptr<CartController> m_cart;
    std::shared_ptr<UserDataNotifier> m_user;
    QPointer<StatelessConfirmPage> m_body;
    bool m_sending = false;
    // The cart as it was sent: the controller empties the sent half on success,
    // while the page, behind the outcome dialog, still shows what went out.
    std::optional<CartData> m_sent;
    std::chrono::milliseconds m_retryDelay{500};
};

} // namespace kestrio
