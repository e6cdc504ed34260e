#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace kestrio {

// A list view whose rows, and the buttons in them, are painted rather than widgets. The
// view tells a screen reader about each row through this: its text, its place, and its
// buttons, which the reader can press as the row's actions.
class PaintedRows {
public:
    virtual ~PaintedRows() = default;

    [[nodiscard]] virtual int paintedRowCount() const = 0;
    // What the row says; "" for a row that only makes room (a gap).
    [[nodiscard]] virtual QString paintedRowText(int row) const = 0;
    // In the coordinates of the view's viewport.
    [[nodiscard]] virtual QRect paintedRowRect(int row) const = 0;
    // The names of the buttons drawn in the row, in reading order.
    [[nodiscard]] virtual QStringList paintedRowActions(int row) const = 0;
    virtual void triggerPaintedRowAction(int row, int action) = 0;
    // The row the keyboard is on, or -1.
    [[nodiscard]] virtual int currentPaintedRow() const = 0;
    [[nodiscard]] virtual bool isPaintedRowSelected(int row) const
    {
        Q_UNUSED(row)
        return false;
    }
    // A widget placed over the row (an index widget), which the reader finds, with its
    // controls, in the row's place; nullptr for a painted row.
    [[nodiscard]] virtual QWidget *paintedRowWidget(int row) const
    {
        Q_UNUSED(row)
        return nullptr;
    }
};

} // namespace kestrio
