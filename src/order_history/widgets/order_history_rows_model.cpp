/*
 * Builds the rows of the order-history list from an OrderHistoryState and answers the view's
 * questions about each row. The order views (cards or headers) keep an explicit list of Row values
 * made by orderRowsFor, while a product-sorted view keeps only a Shape with its item count, and
 * rowAt works each row out from its position. setState compares the new shape and rows with the
 * old ones: if they are equal it swaps in the new lists and announces changed data, otherwise it
 * resets the model. itemAt, orderAt and data all go through rowAt, so callers see both kinds of
 * row the same way.
 */
#include "order_history/widgets/order_history_rows_model.h"

#include "l10n/s.h"

namespace kestrio {

OrderHistoryRowsModel::OrderHistoryRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The default Shape has products -1, so rowCount and rowAt read these rows from the start.
    m_rows = orderRowsFor(OrderHistoryState{});
}

// Example: a card view with two orders, the first expanded with two items and the second
// collapsed, gives topGap, orderCard 0, itemRow 0/0 in card, itemRow 0/1 in card (last), orderCard
// 1 (last), productRequest and bottomGap, which is seven rows.
QList<OrderHistoryRowsModel::Row> OrderHistoryRowsModel::orderRowsFor(const OrderHistoryState &state)
{
    QList<Row> rows;
    const bool cards = state.viewType == OrderHistoryViewType::card;
    if (cards)
        rows.append(Row{Kind::topGap});
    if (!state.isLoaded()) {
        rows.append(Row{Kind::loading});
    } else {
        const OrderHistoryOrderList &orders = *state.orderHistory;
        for (qsizetype o = 0; o < orders.size(); ++o) {
            const OrderHistoryOrder &order = orders.at(o);
            // The order list shows every item; the cards only those of expanded orders.
            const qsizetype shownItems = cards && !order.expanded ? 0 : order.items.size();
            // A header or card with no shown items is itself marked last, so a collapsed card
            // closes on its own row.
            rows.append(Row{cards ? Kind::orderCard : Kind::orderHeader, o, -1, false, shownItems == 0});
            for (qsizetype i = 0; i < shownItems; ++i)
                rows.append(Row{Kind::itemRow, o, i, cards, i == shownItems - 1});
        }
    }
    // Every list ends with the request block and the bottom gap, whether or not the state is
    // loaded.
    rows.append(Row{Kind::productRequest});
    rows.append(Row{Kind::bottomGap});
    return rows;
}

void OrderHistoryRowsModel::setState(const OrderHistoryState &state)
{
    Shape shape;
    shape.cards = state.viewType == OrderHistoryViewType::card;
    QList<Row> rows;
    // A product sort keeps only the count and leaves rows empty, so the comparison below turns on
    // the shape alone: re-sorting the same 500 items only repaints, while a search down to 20
    // items resets.
    if (state.isLoaded() && state.sortType.isProductSort())
        shape.products = state.orderHistoryProducts->size();
    else
        rows = orderRowsFor(state);
    // The view type is stored in both branches, including when the rows stay the same.
    m_viewType = state.viewType;
    if (shape == m_shape && rows == m_rows) {
        // Same rows (a sort, a selection, or new values in place): the view
        // keeps everything and repaints.
        m_orders = state.orderHistory.value_or(OrderHistoryOrderList());
        m_items = state.orderHistoryProducts.value_or(OrderHistoryItemList());
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    // A reset drops the view's per-row state; the page places its row widgets again after calling
    // setState.
    beginResetModel();
    m_shape = shape;
    m_rows = std::move(rows);
    m_orders = state.orderHistory.value_or(OrderHistoryOrderList());
    m_items = state.orderHistoryProducts.value_or(OrderHistoryItemList());
    endResetModel();
}

int OrderHistoryRowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The count plus the request and bottom-gap rows, plus the top gap in cards: 20 items in the
    // card view give 23 rows.
    if (m_shape.products >= 0)
        return int(m_shape.products) + (m_shape.cards ? 3 : 2);
    return int(m_rows.size());
}

OrderHistoryRowsModel::Row OrderHistoryRowsModel::rowAt(int row) const
{
    if (m_shape.products < 0)
        return m_rows.at(row);
    const qsizetype count = m_shape.products;
    // In cards row 0 is the top gap. With 20 items, rows 1 to 20 are items 0 to 19, row 21 (at ==
    // 20) is the request and row 22 the bottom gap.
    const qsizetype at = row - (m_shape.cards ? 1 : 0);
    if (at < 0)
        return Row{Kind::topGap};
    // Product rows carry order -1, so itemAt reads them from m_items rather than from an order.
    if (at < count)
        return Row{m_shape.cards ? Kind::itemCard : Kind::itemRow, -1, at, false, at == count - 1};
    return Row{at == count ? Kind::productRequest : Kind::bottomGap};
}

const OrderHistoryOrder *OrderHistoryRowsModel::orderAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Row r = rowAt(row);
    // Gaps, the request block and product rows have no order and give nullptr; an item row under
    // an order gives its parent order.
    return r.order >= 0 && r.order < m_orders.size() ? &m_orders.at(r.order) : nullptr;
}

const OrderHistoryItem *OrderHistoryRowsModel::itemAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Row r = rowAt(row);
    // Order headers and cards have an order but no item, so they give nullptr here.
    if (r.kind != Kind::itemCard && r.kind != Kind::itemRow)
        return nullptr;
    // Rows under an order index into that order's own items, not into m_items.
    if (r.order >= 0) {
        const OrderHistoryOrder *order = orderAt(row);
        return order && r.item < order->items.size() ? &order->items.at(r.item) : nullptr;
    }
    return r.item >= 0 && r.item < m_items.size() ? &m_items.at(r.item) : nullptr;
}

int OrderHistoryRowsModel::productRequestRow() const
{
    // The request row is second to last in both kinds of row, so searching from the end finds it
    // on the second step.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (rowAt(row).kind == Kind::productRequest)
            return row;
    }
    return -1;
}

int OrderHistoryRowsModel::loadingRow() const
{
    // Only the rows of a state without its lists hold the mark, first after
    // the cards' gap.
    if (m_shape.products >= 0)
        return -1;
    const int row = m_shape.cards ? 1 : 0;
    // The loading mark is row 1 in cards (after the top gap) and row 0 otherwise; once the state
    // is loaded that row holds something else and the result is -1.
    return row < m_rows.size() && m_rows.at(row).kind == Kind::loading ? row : -1;
}

QString OrderHistoryRowsModel::accessibleText(int row) const
{
    switch (rowAt(row).kind) {
    case Kind::itemCard:
    case Kind::itemRow:
        if (const OrderHistoryItem *item = itemAt(row)) {
            return item->name + QStringLiteral(", ") + item->materialNumber + QStringLiteral(", ")
                   + item->cylinderNumber;
        }
        return {};
    case Kind::orderCard:
    case Kind::orderHeader:
        if (const OrderHistoryOrder *order = orderAt(row)) {
            return S::order_history_order_name() + QLatin1Char(' ') + order->customerOrderNumber
                   + QLatin1Char(' ') + order->orderNumberText() + QStringLiteral(", ")
                   + QString::number(order->items.size()) + QLatin1Char(' ')
                   + S::order_history_list_header_cylinder();
        }
        return {};
    case Kind::productRequest:
        return S::order_history_product_request_title();
    default:
        return {};
    }
}

// The display role gives the same text as the accessible role. Rows with no item or order give an
// empty value, except the selected and expanded roles, which give false.
QVariant OrderHistoryRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return accessibleText(row);
    case KindRole:
        return int(rowAt(row).kind);
    case UniqueOrderIdRole:
        if (const OrderHistoryItem *item = itemAt(row))
            return item->uniqueOrderId;
        return {};
    case OrderNumberRole:
        if (const OrderHistoryOrder *order = orderAt(row))
            return order->orderNumber;
        return {};
    case SelectedRole:
        if (const OrderHistoryItem *item = itemAt(row))
            return item->selected;
        return false;
    case ExpandedRole:
        if (const OrderHistoryOrder *order = orderAt(row))
            return order->expanded;
        return false;
    default:
        return {};
    }
}

} // namespace kestrio
