#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kestrio {

// A list view whose rows, and the buttons in them, are painted rather than widgets. The
// view tells a screen reader about each row through this: its text, its place, and its
// buttons, which the reader finds as the row's push buttons and can press as the row's
// actions. The keyboard's ring is on the current row or on one of its buttons.
//
// A reader asks these for every key: none may cost more for a longer list.
class PaintedRows {
public:
    virtual ~PaintedRows() = default;

    [[nodiscard]] virtual int paintedRowCount() const = 0;
    // What the row says; "" for a row that only makes room (a gap).
    [[nodiscard]] virtual QString paintedRowText(int row) const = 0;
    // In the coordinates of the view's viewport.
    [[nodiscard]] virtual QRect paintedRowRect(int row) const = 0;
    // The row at a point of the view's viewport, or -1.
    [[nodiscard]] virtual int paintedRowAt(const QPoint &point) const = 0;
    // The names of the buttons drawn in the row, in reading order; the row itself is one
    // where a press on it chooses it (paintedRowOwnAction).
    [[nodiscard]] virtual QStringList paintedRowActions(int row) const = 0;
    virtual void triggerPaintedRowAction(int row, int action) = 0;
    // Which action is the row itself, or -1 where every action is a button drawn in it.
    [[nodiscard]] virtual int paintedRowOwnAction(int row) const
    {
        Q_UNUSED(row)
        return -1;
    }
    // Where an action's button is drawn, in the coordinates of the view's viewport.
    [[nodiscard]] virtual QRect paintedActionRect(int row, int action) const
    {
        Q_UNUSED(action)
        return paintedRowRect(row);
    }
    // Whether what the action opens and closes is open; nothing for an action that opens
    // nothing.
    [[nodiscard]] virtual std::optional<bool> isPaintedActionExpanded(int row, int action) const
    {
        Q_UNUSED(row)
        Q_UNUSED(action)
        return std::nullopt;
    }
    // The row the keyboard is on, or -1.
    [[nodiscard]] virtual int currentPaintedRow() const = 0;
    // The action of the current row that the keyboard's ring is on, or -1 for the row as a
    // whole.
    [[nodiscard]] virtual int currentPaintedAction() const { return -1; }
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
    // The row whose widget `widget` is, or -1.
    [[nodiscard]] virtual int paintedRowOfWidget(const QWidget *widget) const
    {
        Q_UNUSED(widget)
        return -1;
    }
};

} // namespace kestrio
