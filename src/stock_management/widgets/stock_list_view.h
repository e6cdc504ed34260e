#pragma once

#include "stock_management/widgets/stock_row_part.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/variable_height_list_view.h"

#include <QPersistentModelIndex>

#include <optional>

namespace kestrio {

class StockRowDelegate;

// A list of painted stock rows that the keyboard works as well as the mouse:
// Up and Down choose the row, Left and Right the button inside it (marked
// with a focus ring), Enter or Space presses it. A screen reader finds the buttons as the
// rows' push buttons and actions, and is told of the row or button the ring is on.
class StockListView : public VariableHeightListView, public PaintedRows {
    Q_OBJECT
public:
    StockListView(StockRowDelegate *delegate, QWidget *parent = nullptr);

    [[nodiscard]] StockRowDelegate *rowDelegate() const { return m_delegate; }
    [[nodiscard]] int focusPart() const { return m_part; }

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

Q_SIGNALS:
    void partActivated(const QModelIndex &index, StockRowPart::Kind kind);

protected:
    void startMeasuring(int rows) override;
    [[nodiscard]] QModelIndex tappableRowAt(const QPoint &point) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    [[nodiscard]] QList<StockRowPart> partsOfRow(int row) const;
    // Moves the ring to another part of the current row and tells a screen reader of it.
    void setPart(int part);
    void placeRing(int part);

    StockRowDelegate *m_delegate;
    int m_part = 0;
    // Where the left button went down: a click acts only when it comes up on the same part.
    QPersistentModelIndex m_pressedIndex;
    std::optional<StockRowPart::Kind> m_pressedKind;
};

} // namespace kestrio
