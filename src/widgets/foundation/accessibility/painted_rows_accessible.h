#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace kestrio {

class PaintedRows;

// The accessible of a list of painted rows: one child per row (PaintedRowAccessible, or
// the accessible of the widget placed over the row).
class PaintedRowsAccessible : public QAccessibleWidget {
public:
    PaintedRowsAccessible(QWidget *view, PaintedRows *rows);
    ~PaintedRowsAccessible() override;

    [[nodiscard]] PaintedRows *rows() const { return m_rows; }

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

private:
    PaintedRows *m_rows;
    // The rows' interfaces, made when first asked for and kept for the list's life.
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace kestrio
