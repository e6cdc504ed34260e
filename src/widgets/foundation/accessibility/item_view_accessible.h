#pragma once

#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"

class QAbstractItemView;

namespace kestrio {

// A Qt item view that the program does not draw itself (the opened list of a drop-down)
// read as a list of painted rows: one item per cell, named by its text, row after row. Qt
// reads such a view as a table whose current cell says it has the keys whether the view has
// them or not, beside the view that has them: a screen reader then meets two or three
// objects with the keys. Here only the cell the keyboard is on, while the view has the keys.
// (The days of a calendar: CalendarDaysAccessible.)
class ItemViewAccessible : public PaintedRows, public PaintedRowsAccessible {
public:
    // Whether Qt's reading of the view would report the keys twice, and this one serves it.
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit ItemViewAccessible(QAbstractItemView *view);

    [[nodiscard]] int paintedRowCount() const override;
    [[nodiscard]] QString paintedRowText(int row) const override;
    [[nodiscard]] QRect paintedRowRect(int row) const override;
    [[nodiscard]] int paintedRowAt(const QPoint &point) const override;
    [[nodiscard]] QStringList paintedRowActions(int row) const override;
    void triggerPaintedRowAction(int row, int action) override;
    [[nodiscard]] int currentPaintedRow() const override;
    [[nodiscard]] bool isPaintedRowSelected(int row) const override;

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text type) const override;

private:
    [[nodiscard]] QAbstractItemView *view() const;
    [[nodiscard]] QModelIndex cell(int row) const;
    // Qt's views number their cells so in the events they send (no headers shown).
    [[nodiscard]] int columns() const;
};

} // namespace kestrio
