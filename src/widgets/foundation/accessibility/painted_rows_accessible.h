#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <optional>

namespace kestrio {

class PaintedRows;

// The accessible of a list of painted rows: one child per row (PaintedRowAccessible, or
// the accessible of the widget placed over the row).
class PaintedRowsAccessible : public QAccessibleWidget {
public:
    PaintedRowsAccessible(QWidget *view, PaintedRows *rows);
    ~PaintedRowsAccessible() override;

    [[nodiscard]] PaintedRows *rows() const { return m_rows; }

    // Tells a screen reader of what has the keys in `view`, a list of painted rows that has
    // them: its current row, or the button of that row that the keyboard's ring is on.
    // The list calls it as the ring moves, within a row or to another.
    static void tellFocus(QWidget *view);
    // Tells a screen reader that the button the ring is on opened or closed what it opens
    // (a card's DETAILS), when it did since the reader was told of the button. Called when
    // the list's rows change.
    static void tellRingState(QWidget *view);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

private:
    // What has the keys inside the list: the current row, or its ringed button.
    [[nodiscard]] QAccessibleInterface *keysInside() const;

    PaintedRows *m_rows;
    // The rows' interfaces, made when first asked for and kept for the list's life.
    mutable QHash<int, QAccessible::Id> m_children;
    // The button the reader was last told has the keys, and whether it was open then.
    QAccessible::Id m_toldButton = 0;
    std::optional<bool> m_toldExpanded;
};

} // namespace kestrio
