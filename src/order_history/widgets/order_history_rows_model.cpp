#include "order_history/widgets/order_history_rows_model.h"

#include "l10n/s.h"

namespace kestrio {

OrderHistoryRowsModel::OrderHistoryRowsModel(QObject *parent) : QAbstractListModel(parent)
{
    m_rows = rowsFor(OrderHistoryState{});
}

QList<OrderHistoryRowsModel::Row> OrderHistoryRowsModel::rowsFor(const OrderHistoryState &state)
{
    QList<Row> rows;
    const bool cards = state.viewType == OrderHistoryViewType::card;
    if (cards)
        rows.append(Row{Kind::topGap});
    if (!state.isLoaded()) {
        rows.append(Row{Kind::loading});
    } else if (state.sortType.isProductSort()) {
        const qsizetype count = state.orderHistoryProducts->size();
        rows.reserve(count + 3);
        for (qsizetype i = 0; i < count; ++i)
            rows.append(Row{cards ? Kind::itemCard : Kind::itemRow, -1, i, false, i == count - 1});
    } else {
        const QList<OrderHistoryOrder> &orders = *state.orderHistory;
        for (qsizetype o = 0; o < orders.size(); ++o) {
            const OrderHistoryOrder &order = orders.at(o);
            // The order list shows every item; the cards only those of expanded orders.
            const qsizetype shownItems = cards && !order.expanded ? 0 : order.items.size();
            rows.append(Row{cards ? Kind::orderCard : Kind::orderHeader, o, -1, false, shownItems == 0});
            for (qsizetype i = 0; i < shownItems; ++i)
                rows.append(Row{Kind::itemRow, o, i, cards, i == shownItems - 1});
        }
    }
    rows.append(Row{Kind::productRequest});
    rows.append(Row{Kind::bottomGap});
    return rows;
}

void OrderHistoryRowsModel::setState(const OrderHistoryState &state)
{
    QList<Row> rows = rowsFor(state);
    m_viewType = state.viewType;
    if (rows == m_rows) {
        // Same rows (a selection, or new values in place): the view keeps
        // everything and repaints.
        m_orders = state.orderHistory.value_or(QList<OrderHistoryOrder>());
        m_items = state.orderHistoryProducts.value_or(QList<OrderHistoryItem>());
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_orders = state.orderHistory.value_or(QList<OrderHistoryOrder>());
    m_items = state.orderHistoryProducts.value_or(QList<OrderHistoryItem>());
    endResetModel();
}

int OrderHistoryRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

const OrderHistoryOrder *OrderHistoryRowsModel::orderAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    const Row &r = m_rows.at(row);
    return r.order >= 0 && r.order < m_orders.size() ? &m_orders.at(r.order) : nullptr;
}

const OrderHistoryItem *OrderHistoryRowsModel::itemAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    const Row &r = m_rows.at(row);
    if (r.kind != Kind::itemCard && r.kind != Kind::itemRow)
        return nullptr;
    if (r.order >= 0) {
        const OrderHistoryOrder *order = orderAt(row);
        return order && r.item < order->items.size() ? &order->items.at(r.item) : nullptr;
    }
    return r.item >= 0 && r.item < m_items.size() ? &m_items.at(r.item) : nullptr;
}

int OrderHistoryRowsModel::productRequestRow() const
{
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (m_rows.at(row).kind == Kind::productRequest)
            return row;
    }
    return -1;
}

QString OrderHistoryRowsModel::accessibleText(int row) const
{
    const Row &r = m_rows.at(row);
    switch (r.kind) {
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
            return S::order_history_order_name() + QLatin1Char(' ') + order->customerOrderNumber + QLatin1Char(' ')
                   + order->orderNumberText() + QStringLiteral(", ") + QString::number(order->items.size())
                   + QLatin1Char(' ') + S::order_history_list_header_cylinder();
        }
        return {};
    case Kind::productRequest:
        return S::order_history_product_request_title();
    default:
        return {};
    }
}

QVariant OrderHistoryRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return accessibleText(row);
    case KindRole:
        return int(m_rows.at(row).kind);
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
