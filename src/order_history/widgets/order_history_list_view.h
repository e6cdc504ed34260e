#pragma once

#include "order_history/widgets/order_history_row_delegate.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/variable_height_list_view.h"

#include <QPersistentModelIndex>

#include <optional>

namespace kestrio {

// The scrolling order-history list. A click or Enter/Space acts on the part
// under the pointer or the keyboard mark; Left and Right move the mark
// between the parts of a row, Up and Down between rows that can be acted on, the mark
// starting on the row itself where it can be tapped. A screen reader finds the buttons as
// the rows' push buttons and actions, and is told of the row or button the mark is on.
class OrderHistoryListView : public VariableHeightListView, public PaintedRows {
    Q_OBJECT
public:
    explicit OrderHistoryListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    [[nodiscard]] OrderHistoryRowDelegate *rowDelegate() const { return m_delegate; }
    // Acts on a part of a row as a click would.
    void activate(const QModelIndex &index, OrderHistoryRowDelegate::Part part);

    [[nodiscard]] int paintedRowCount() const override;
    [[nodiscard]] QString paintedRowText(int row) const override;
    [[nodiscard]] QRect paintedRowRect(int row) const override;
    [[nodiscard]] int paintedRowAt(const QPoint &point) const override;
    [[nodiscard]] QStringList paintedRowActions(int row) const override;
    void triggerPaintedRowAction(int row, int action) override;
    [[nodiscard]] int paintedRowOwnAction(int row) const override;
    [[nodiscard]] QRect paintedActionRect(int row, int action) const override;
    [[nodiscard]] std::optional<bool> isPaintedActionExpanded(int row, int action) const override;
    [[nodiscard]] int currentPaintedRow() const override;
    [[nodiscard]] int currentPaintedAction() const override;
    [[nodiscard]] bool isPaintedRowSelected(int row) const override;
    [[nodiscard]] QWidget *paintedRowWidget(int row) const override;
    [[nodiscard]] int paintedRowOfWidget(const QWidget *widget) const override;

Q_SIGNALS:
    void itemTapped(const QString &uniqueOrderId);
    void addItemRequested(int row);
    void reorderAllRequested(int row);
    void expandRequested(const QString &orderNumber);

protected:
    void startMeasuring(int rows) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    [[nodiscard]] bool takesKeyboard(const QModelIndex &index) const override;
    [[nodiscard]] QModelIndex tappableRowAt(const QPoint &point) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    [[nodiscard]] QList<OrderHistoryRowDelegate::Part> partsOf(const QModelIndex &index) const;
    // The part of the current row the mark is on: the one set, where the row has it.
    [[nodiscard]] OrderHistoryRowDelegate::Part markedPart() const;
    // Moves the mark to another part of the current row and tells a screen reader of it.
    void markPart(OrderHistoryRowDelegate::Part part);

    // The row the keys are on, to find it again once the rows are replaced as a whole (an
    // order opened or closed): its kind, the order or item it shows, and the part marked.
    struct KeptRow {
        int row = -1;
        int kind = -1;
        QString order;
        QString item;
        OrderHistoryRowDelegate::Part part = OrderHistoryRowDelegate::Part::none;
    };
    [[nodiscard]] KeptRow keptRow(int row) const;
    void keepCurrentRow();
    void restoreCurrentRow();

    OrderHistoryRowDelegate *m_delegate;
    std::optional<KeptRow> m_kept;
    QList<QMetaObject::Connection> m_resetConnections;
    // Where the left button went down: a click acts only when it comes up on the same part.
    QPersistentModelIndex m_pressedIndex;
    OrderHistoryRowDelegate::Part m_pressedPart = OrderHistoryRowDelegate::Part::none;
};

} // namespace kestrio
