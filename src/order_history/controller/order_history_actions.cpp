/*
 * Carries out the order-history page's actions against services read from the ProviderContainer on
 * each call. These cover item look-ups for the side column or a page, adding one item or a whole
 * order to the cart, free-text requests and the ship-to filter. Both look-ups share one tap
 * counter, so only the newest tap's result is used. The coroutines hold a QPointer to this and
 * stop after an await if the object is gone. Cart additions are started detached, so those calls
 * return before the cart has finished.
 */
#include "order_history/controller/order_history_actions.h"

#include "cart/controller/cart_controller.h"
#include "cart/model/cart_order.h"
#include "common/ship_to_lists.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "order_history/notifier/order_history_notifier.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "repo/provider/provider.h"
#include "stock_management/notifier/stock_management_notifier.h"

#include <QPointer>

namespace kestrio {

OrderHistoryActions::OrderHistoryActions(ProviderContainer &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

QCoro::Task<std::optional<ProductLookupResult>> OrderHistoryActions::lookUp(QString uniqueOrderId)
{
    // Each call takes a new number, and after the await its result counts only if no later lookUp
    // has raised the counter. Example: taps A then B get 1 and 2; A's result arriving after B
    // started sees 2, not 1, and is dropped.
    const quint64 tap = ++m_latestTap;
    QPointer<OrderHistoryActions> self(this);
    const std::shared_ptr<ProductRepository> repository = m_container.read(productRepositoryProvider);
    // A missing repository gives none, the same outcome as a superseded tap.
    if (!repository)
        co_return std::nullopt;
    ProductLookupResult result = co_await repository->getProductByUniqueOrderID(std::move(uniqueOrderId));
    // A look-up that ends after a newer tap would show the older item.
    if (!self || self->m_latestTap != tap)
        co_return std::nullopt;
    co_return result;
}

QCoro::Task<> OrderHistoryActions::showInSideColumn(QString uniqueOrderId)
{
    QPointer<OrderHistoryActions> self(this);
    // The item is marked before the look-up, so the tap shows in the list while the product loads.
    m_container.read(orderHistoryNotifierProvider)->setSelected(uniqueOrderId);
    const std::optional<ProductLookupResult> result = co_await lookUp(uniqueOrderId);
    // None covers a missing repository, a newer tap and a destroyed object alike; no message is
    // shown for any of them.
    if (!self || !result)
        co_return;
    if (result->isError()) {
        self->tellNetworkError();
        co_return;
    }
    // Members are reached through self after the await, because this may have been destroyed while
    // waiting.
    self->m_container.read(productInformationNotifierProvider)->setProduct(result->value);
}

QCoro::Task<std::optional<FullProduct>> OrderHistoryActions::lookUpForPage(QString uniqueOrderId)
{
    QPointer<OrderHistoryActions> self(this);
    const std::optional<ProductLookupResult> result = co_await lookUp(std::move(uniqueOrderId));
    if (!self || !result)
        co_return std::nullopt;
    if (result->isError()) {
        self->tellNetworkError();
        co_return std::nullopt;
    }
    co_return result->value;
}

QCoro::Task<> OrderHistoryActions::addItem(QString materialNumber, std::optional<QString> sgUnique,
                                           SimpleProductType ownType, QString ownName, AddRequest addRequest)
{
    const std::shared_ptr<CartController> cart = m_container.read(cartProvider);
    // An empty material number and a missing cart both end in the generic unknown-error message,
    // and nothing is added.
    if (materialNumber.isEmpty() || !cart) {
        m_container.read(userNotificationsHandlerProvider)->addErrorMessage(S::api_error_unknown());
        co_return;
    }
    // The whole stock knows the product best; an item the stock no longer
    // holds (returned, or hidden by the stock's search) still has its own.
    SimpleProductType type = ownType;
    QString name = ownName;
    // The stock's type and name replace the item's own only when the stock finds the product by
    // material number and sgUnique.
    if (const auto stock = m_container.read(stockManagementNotifierProvider)) {
        if (const auto info =
                stock->getSimpleProductInfoByMaterialNumberAndSgUnique(materialNumber, sgUnique)) {
            type = info->type;
            name = info->name;
        }
    }
    // Only labLine products go in as a request. Every other type is added to the cart directly and
    // detached, without waiting for it.
    if (type != SimpleProductType::labLine) {
        startDetached(cart->addByMaterialNumberAndSgUnique(materialNumber, sgUnique),
                      QStringLiteral("Adding a product from the order history"));
        co_return;
    }
    // Without a handler, a labLine item is not added and no message is shown.
    if (!addRequest)
        co_return;
    CartProductNameAndMaterialNumber product;
    product.productName = name;
    product.materialNumber = materialNumber;
    product.sgUnique = sgUnique;
    // Awaited, unlike the direct add, so this task ends only once the page's handler has finished.
    co_await addRequest(std::move(product));
}

QList<OrderHistoryCartOrder> OrderHistoryActions::cartOrdersOf(const OrderHistoryOrder &order)
{
    QList<OrderHistoryCartOrder> orders;
    orders.reserve(order.items.size());
    for (const OrderHistoryItem &item : order.items)
        orders.append(OrderHistoryCartOrder{item.materialNumber, item.sqUnique});
    return orders;
}

void OrderHistoryActions::reorderAll(const QList<OrderHistoryCartOrder> &orders)
{
    const std::shared_ptr<CartController> cart = m_container.read(cartProvider);
    // An empty list is treated like a missing cart: an unknown-error message and no call to the
    // cart.
    if (orders.isEmpty() || !cart) {
        m_container.read(userNotificationsHandlerProvider)->addErrorMessage(S::api_error_unknown());
        return;
    }
    QList<CartOrder> cartOrders;
    cartOrders.reserve(orders.size());
    for (const OrderHistoryCartOrder &order : orders)
        cartOrders.append(CartOrder{order.materialNumber, 1, order.sgUnique});
    startDetached(cart->addManyByMaterialNumberAndSgUnique(std::move(cartOrders)),
                  QStringLiteral("Re-ordering a whole order from the order history"));
}

void OrderHistoryActions::requestProduct()
{
    const QString text = m_container.read(orderHistoryNotifierProvider)->productRequestController().text();
    // Empty text adds nothing, but text made only of blanks is not empty and is sent. A missing
    // cart is skipped without a message.
    if (text.isEmpty())
        return;
    if (const std::shared_ptr<CartController> cart = m_container.read(cartProvider))
        startDetached(cart->addCustomRequest(text),
                      QStringLiteral("Adding a product request from the order history"));
}

QCoro::Task<> OrderHistoryActions::applyShipToFilter(QStringList selected)
{
    QPointer<OrderHistoryActions> self(this);
    const std::shared_ptr<UserDataNotifier> userData = m_container.read(userDataNotifierProvider);
    // The selection is stored first, so the filtering that follows reads the new selection.
    co_await userData->setSelectedShipToParty(std::move(selected));
    // Filtering happens only if this object survived the await.
    if (!self)
        co_return;
    self->m_container.read(shipToListsProvider)->filterAgain(ShipToLists::First::orderHistory);
}

void OrderHistoryActions::tellNetworkError()
{
    // Reported as a network error with no text and no task type.
    m_container.read(userNotificationsHandlerProvider)
        ->addErrorWithTaskTypeAndErrorType(QString(), UserTaskType::none, UserApiErrorType::network);
}

} // namespace kestrio
