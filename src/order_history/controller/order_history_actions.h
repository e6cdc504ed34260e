#pragma once

#include "cart/model/cart_product_name_and_material_number.h"
#include "common/product_display/model/simple_product_type.h"
#include "order_history/model/order_history_cart_order.h"
#include "order_history/model/order_history_order.h"
#include "repo/model/full_product.h"
#include "repo/model/product_lookup_result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrio {

class ProviderContainer;

// What the order-history page does with a tap or a button: the look-ups, the
// cart, the ship-to selection. Dialogs and pages stay with the page, which
// hands in how a request is asked for and added.
class OrderHistoryActions : public QObject {
    Q_OBJECT
public:
    // Asks for a request's description, then adds the request for the product.
    using AddRequest = std::function<QCoro::Task<>(CartProductNameAndMaterialNumber)>;

    explicit OrderHistoryActions(ProviderContainer &container, QObject *parent = nullptr);

    // Two-pane layout: marks the item and shows it in the side column.
    QCoro::Task<> showInSideColumn(QString uniqueOrderId);
    // Narrow layout: the item to open on its own page; none when it is not
    // found, the look-up failed (the user is told) or a newer tap came first.
    QCoro::Task<std::optional<FullProduct>> lookUpForPage(QString uniqueOrderId);

    // One item into the cart. Its kind and name come from the stock, falling
    // back to the history item's own; a special gas goes in as a request.
    QCoro::Task<> addItem(QString materialNumber, std::optional<QString> sgUnique, SimpleProductType ownType,
                          QString ownName, AddRequest addRequest);
    // What "reorder all" hands the cart: each item of the order as shown, in
    // order, repeats included.
    [[nodiscard]] static QList<OrderHistoryCartOrder> cartOrdersOf(const OrderHistoryOrder &order);
    // Every item of an order, once each and in order, in one call to the cart.
    void reorderAll(const QList<OrderHistoryCartOrder> &orders);
    // The product-request field's text as a free-text request (blanks count).
    void requestProduct();
    // Stores the selection, then filters the history and the stock again.
    QCoro::Task<> applyShipToFilter(QStringList selected);

private:
    // A look-up's outcome unless a newer tap started meanwhile.
    QCoro::Task<std::optional<ProductLookupResult>> lookUp(QString uniqueOrderId);
    void tellNetworkError();

    ProviderContainer &m_container;
    quint64 m_latestTap = 0;
};

} // namespace kestrio
