#pragma once

#include "cart/model/cart_data.h"
#include "cart/model/cart_message.h"
#include "cart/model/cart_order.h"
#include "cart/model/cart_order_result.h"
#include "cart/model/cart_product_name_and_material_number.h"
#include "common/user/user_data.h"
#include "common/user_api_error_type.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"
#include "platform/state/text_field_value.h"
#include "platform/streams/broadcast.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

class Api;
class FullProduct;
class ProductRepository;
class UserDataNotifier;
class UserNotificationsHandler;

// The cart: how every view puts a product or a request into it, how the cart
// page edits it and how the confirmation page sends one half. It lives in
// memory only; a new controller (a new customer, every log-in and log-out)
// starts empty.
class CartController : public Notifier<CartData> {
    Q_OBJECT
public:
    // The text a look-up of a line or wish that is no longer in the cart reports.
    static inline const QString entryNotFound = QStringLiteral("Entry not found");

    CartController(QList<CartAddress> addresses, std::shared_ptr<Api> api, CartCustomer customer,
                   std::shared_ptr<ProductRepository> productRepository,
                   std::shared_ptr<UserDataNotifier> user,
                   std::shared_ptr<UserNotificationsHandler> notifications, QObject *parent = nullptr);
    ~CartController() override;

    // Views start these three and do not wait for them. Each addition ends
    // with one CartMessage, except one that adds nothing.
    QCoro::Task<> addByMaterialNumberAndSgUnique(QString materialNumber, std::optional<QString> sgUnique,
                                                 int quantity = 1);
    // One line of quantity 1 per product found, whatever the order's quantity;
    // one message for the whole order.
    QCoro::Task<> addManyByMaterialNumberAndSgUnique(QList<CartOrder> orders);
    QCoro::Task<> addCustomRequest(
        QString description,
        std::optional<CartProductNameAndMaterialNumber> cartProductNameAndMaterialNumber = std::nullopt,
        int quantity = 1);

    // Merges into the line with the same id of the entry's half, or appends.
    void addEntry(const CartEntry &entry);
    // The line's new quantity; 0 removes it (and empties the half's comment
    // and date when no line of the half is left). False, and nothing changed,
    // when the line is not in the cart (any more): entryNotFound.
    bool adjust(const CartEntry &entry, int quantity);
    bool adjustCustomRequest(const CartCustomRequest &request, int quantity);
    // Special-gas lines only; a standard line is left alone (and counts as done).
    bool comment(const CartEntry &entry, const QString &text);

    // Copies the customer-reference field's text into the cart.
    void setCustomerReference();
    void setSelectedAddress(std::optional<CartAddress> address);
    void setNormalDeliveryDate(std::optional<QDate> date);
    void setLabLineDeliveryDate(std::optional<QDate> date);
    void setNormalOptions(const QString &text);
    void setLabLineOptions(const QString &text);
    void setNormalEmptiesCylinder(std::optional<int> count);
    void setNormalEmptiesBundle(std::optional<int> count);
    void setNormalEmptiesPallet(std::optional<int> count);

    // Sends the re-order half to the backend; on success exactly what was
    // sent leaves the cart. Never throws.
    QCoro::Task<CartOrderResult> confirmedReorderNormal();
    // Sends the request half to the CRM contact with that e-mail address; on
    // success exactly what was sent leaves the cart. Never throws.
    QCoro::Task<CartOrderResult> confirmedRequestLabline(QString email);

    // Messages reach the subscribers present when they are delivered, in a
    // later step of the event loop; nothing is replayed.
    [[nodiscard]] Broadcast<CartMessage> &cartMessageStream() { return m_messages; }
    // The cart page's customer-reference field.
    [[nodiscard]] TextFieldValue &customerReferenceController() { return m_customerReference; }

    // A re-order without delivery date is sent for today; tests fix the day.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The addresses a user may choose from: the organisation's ship-to
    // parties, limited to the user's ship-to selection when there is one.
    [[nodiscard]] static QList<CartAddress> addressesOf(const std::optional<UserData> &user);
    [[nodiscard]] static CartCustomer customerOf(const std::optional<UserData> &user);
    // Step 2 of the re-order: the typed comment and the empties block.
    [[nodiscard]] static QString reorderComment(const QString &options, std::optional<int> cylinders,
                                                std::optional<int> bundles, std::optional<int> pallets);

protected:
    void onDispose() override;

private:
    void setAddresses(const QList<CartAddress> &addresses);
    void publish(CartMessage message);
    void notify(UserApiErrorType errorType);
    [[nodiscard]] static CartEntry entryFor(const FullProduct &product, const QString &materialNumber,
                                            const std::optional<QString> &sgUnique, int quantity);

    std::shared_ptr<Api> m_api;
    std::shared_ptr<ProductRepository> m_productRepository;
    std::shared_ptr<UserDataNotifier> m_user;
    std::shared_ptr<UserNotificationsHandler> m_notifications;
    QMetaObject::Connection m_addressSubscription;
    Broadcast<CartMessage> m_messages;
    TextFieldValue m_customerReference;
    std::function<QDate()> m_today;
    quint64 m_nextRequestId = 1;
};

// The cart of the current customer; made anew (empty) when the customer's
// e-mail, number or roles change, or the facade or the product repository.
extern const Provider<std::shared_ptr<CartController>> cartProvider;

// The message stream of the current cart; follows a new controller.
extern const Provider<std::shared_ptr<Broadcast<CartMessage>>> cartMessageProvider;

} // namespace kestrio
