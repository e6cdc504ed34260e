#pragma once

#include "widgets/foundation/row_height_tree.h"

#include <QAbstractItemView>
#include <QList>
#include <QPersistentModelIndex>

namespace kestrio {

// A one-column list whose rows fill the viewport's width, are as high as the
// delegate's size hint and scroll by the pixel. Only the rows that are
// painted, hit or scrolled to are measured; the others count with an
// estimate, so a reset of tens of thousands of rows costs a screenful of
// size hints. When a measured row turns out higher or lower than its
// estimate, the row at the top of the viewport keeps its place.
class VariableHeightListView : public QAbstractItemView {
    Q_OBJECT
public:
    // Lists up to this many rows are measured whole; longer ones as they come into view.
    static constexpr int kMeasuredWhole = 1000;
    // How far past its row a delegate may draw the keyboard's ring.
    static constexpr int kFocusRingReach = 4;

    explicit VariableHeightListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    // Measures the rows in view again (the delegate's heights changed).
    void doItemsLayout() override;
    void reset() override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void updateGeometries() override;
    // A view that rings a part of its current row puts the ring in the new row first: a
    // screen reader is told here of what has it.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

protected:
    // Every row is to be measured again as it comes into view (new rows, a
    // new width, doItemsLayout): a delegate that keeps heights checks them
    // here.
    virtual void startMeasuring(int rows) { Q_UNUSED(rows); }

    // Whether the keyboard may stop on the row (its mark shows on it).
    [[nodiscard]] virtual bool takesKeyboard(const QModelIndex &index) const;

    // The row that a press at the point taps as a whole, or none (no row, a button in
    // it). While the left button is held on it there, the row paints with
    // QStyle::State_Sunken: the tap feedback.
    [[nodiscard]] virtual QModelIndex tappableRowAt(const QPoint &point) const
    {
        Q_UNUSED(point);
        return {};
    }

    // Makes the row current where it is, without scrolling to it: a clicked row stays
    // under the pointer.
    void setCurrentInPlace(const QModelIndex &index);

    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
    [[nodiscard]] int horizontalOffset() const override { return 0; }
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Rows as the model has them, estimated where they were not measured.
    void rebuildRows() const;
    void forgetHeights();
    [[nodiscard]] int rowWidth() const;
    [[nodiscard]] QStyleOptionViewItem measureOption() const;
    [[nodiscard]] int estimate() const;
    [[nodiscard]] int measure(int row, const QStyleOptionViewItem &option) const;
    [[nodiscard]] int measuredHeight(int row, const QStyleOptionViewItem &option) const;
    [[nodiscard]] QModelIndex indexOfRow(int row) const;
    [[nodiscard]] bool isEnabledRow(int row) const;
    void ensureLaidOut() const;
    // Measures the rows in view with the anchor row's top at anchorY in the
    // viewport, and scrolls to keep it there. False when the list's end (or
    // start) moved it.
    bool layoutRows(int anchorRow, int anchorY) const;
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void showPress(bool shown);

    mutable RowHeightTree m_rows;
    mutable bool m_laidOut = false;
    mutable bool m_estimatesPending = false;
    mutable bool m_adjusting = false;
    mutable bool m_heightsChanged = false;
    // The first row in view and its top in the viewport, as last laid out.
    mutable int m_anchorRow = -1;
    mutable int m_anchorY = 0;
    int m_measuredWidth = -1;
    QPersistentModelIndex m_hover;
    // The row the left button went down on, and whether the pointer is still on it.
    QPersistentModelIndex m_pressed;
    bool m_pressShown = false;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace kestrio
