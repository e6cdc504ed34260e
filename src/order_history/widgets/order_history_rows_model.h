#pragma once

#include "order_history/model/order_history_state.h"

#include <QAbstractListModel>
#include <QList>

namespace kestrio {

// The rows of the order-history list in the view the state asks for: item
// cards, item rows, order cards (an expanded card continues with one row per
// item) or order headers each followed by all their items. The loading mark
// and the product-request block are rows too, so that everything scrolls as
// one list.
class OrderHistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { topGap, loading, itemCard, itemRow, orderCard, orderHeader, productRequest, bottomGap };

    struct Row {
        Kind kind = Kind::loading;
        // Position in the shown orders, or -1.
        qsizetype order = -1;
        // Position in the shown items (item cards and product rows) or in the
        // order's items (rows under an order), or -1.
        qsizetype item = -1;
        // An item row drawn as part of an expanded order card.
        bool inCard = false;
        // The last row of an order card, or of an order with its items.
        bool last = false;

        bool operator==(const Row &) const = default;
    };

    enum Roles {
        KindRole = Qt::UserRole + 1,
        UniqueOrderIdRole,
        OrderNumberRole,
        SelectedRole,
        ExpandedRole,
    };

    explicit OrderHistoryRowsModel(QObject *parent = nullptr);

    // Takes the state's shown lists (shared, not copied). The rows are
    // replaced only when they change; changed contents of the same rows are
    // announced as such.
    void setState(const OrderHistoryState &state);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    [[nodiscard]] Row rowAt(int row) const;
    // The item a row shows (item cards and rows), or nullptr.
    [[nodiscard]] const OrderHistoryItem *itemAt(int row) const;
    // The order a row belongs to, or nullptr.
    [[nodiscard]] const OrderHistoryOrder *orderAt(int row) const;
    [[nodiscard]] int productRequestRow() const;
    // The loading mark's row, or -1.
    [[nodiscard]] int loadingRow() const;
    // The items the product views show (item cards and rows without an order).
    [[nodiscard]] const OrderHistoryItemList &shownItems() const { return m_items; }
    [[nodiscard]] OrderHistoryViewType viewType() const { return m_viewType; }

private:
    // The product views are one run of item rows between fixed rows, worked
    // out from the count, so a search or a sort over tens of thousands of
    // items builds no rows; the other views keep theirs in m_rows.
    struct Shape {
        bool cards = true;
        // Shown items of a product view, or -1.
        qsizetype products = -1;

        bool operator==(const Shape &) const = default;
    };

    [[nodiscard]] static QList<Row> orderRowsFor(const OrderHistoryState &state);
    [[nodiscard]] QString accessibleText(int row) const;

    Shape m_shape;
    QList<Row> m_rows;
    OrderHistoryOrderList m_orders;
    OrderHistoryItemList m_items;
    OrderHistoryViewType m_viewType = OrderHistoryViewType::card;
};

} // namespace kestrio
