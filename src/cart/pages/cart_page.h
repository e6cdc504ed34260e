#pragma once

#include "cart/model/cart_data.h"
#include "cart/model/cart_type.h"
#include "cart/pages/cart_page_rebuilder.h"
#include "cart/pages/stateless_cart_page.h"
#include "platform/state/text_field_value.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kestrio {

class CartController;
class ProviderContainer;
class StatelessCartPage;

// The cart tab's page: one half of the cart at a time, edited through the
// cart controller. It keeps the half shown and the two comment fields' texts.
class CartPage : public QWidget {
    Q_OBJECT

public:
    explicit CartPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~CartPage() override;

    [[nodiscard]] CartType cartType() const { return m_cartType; }
    [[nodiscard]] StatelessCartPage *body() const { return m_body; }
    [[nodiscard]] TextFieldValue &commentValue(CartType type)
    {
        return type == CartType::normal ? m_normalComment : m_labLineComment;
    }
    // The day the date picker counts from; tests fix it.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    void onEntryAmountChanged(int amount, const CartEntry &entry);
    void onCustomRequestAmountChanged(int amount, const CartCustomRequest &entry);
    void onCommentChanged(const QString &comment, const CartEntry &entry);
    void onOptionsChanged(TextFieldValue *value, CartType type);
    void onDeliveryDateChanged(std::optional<QDate> date, CartType type);
    void onEmptiesCylinderChanged(CartType type, std::optional<int> value);
    void onEmptiesBundleChanged(CartType type, std::optional<int> value);
    void onEmptiesPalletChanged(CartType type, std::optional<int> value);
    // Commits what is still being typed, checks again and opens the confirmation page.
    void reorderOrRequest(CartType type);

protected:
    bool event(QEvent *e) override;

private:
    void followCart(const std::shared_ptr<CartController> &cart);
    void onCartChanged();
    void scheduleRebuild();
    void rebuild();
    // The body's requests go to the cart; made once, with the body.
    void connectBody();
    [[nodiscard]] bool sendEnabled() const;
    QCoro::Task<> pickDeliveryDate(CartType type);

    ProviderContainer &m_container;
    std::shared_ptr<CartController> m_cart;
    QMetaObject::Connection m_referenceConnection;
    CartType m_cartType = CartType::normal;
    TextFieldValue m_normalComment;
    TextFieldValue m_labLineComment;
    QHash<QString, QString> m_commentDrafts;
    // What the page was last built from, to rebuild only when a control must change.
    std::optional<CartData> m_built;
    // The last state seen, to tell the cart's own changes of the comments.
    std::optional<CartData> m_seen;
    CartPageRebuilder m_rebuilder;
    QPointer<StatelessCartPage> m_body;
    std::function<QDate()> m_today;
};

} // namespace kestrio
