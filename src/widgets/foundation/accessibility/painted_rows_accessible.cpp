#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace kestrio {

PaintedRowsAccessible::PaintedRowsAccessible(QWidget *view, PaintedRows *rows)
    : QAccessibleWidget(view, QAccessible::List)
    , m_rows(rows)
{
    // Qt tells a screen reader of the list as it takes the keys, after this signal and after
    // any row it told of, and of a row only when the keyboard moves to another: a list that
    // gets the keys would leave the reader on its own name. The reader is told of the row
    // last, once Qt has told of the list, as the moves tell it.
    QObject::connect(qApp, &QApplication::focusChanged, view, [view](QWidget *, QWidget *now) {
        if (now != view || !QAccessible::isActive())
            return;
        QMetaObject::invokeMethod(
            view,
            [view] {
                if (!view->hasFocus() || !QAccessible::isActive())
                    return;
                const auto *list =
                    dynamic_cast<PaintedRowsAccessible *>(QAccessible::queryAccessibleInterface(view));
                const int row = list ? list->rows()->currentPaintedRow() : -1;
                if (row < 0)
                    return;
                QAccessibleEvent event(view, QAccessible::Focus);
                event.setChild(row);
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    });
}

PaintedRowsAccessible::~PaintedRowsAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

int PaintedRowsAccessible::childCount() const
{
    return m_rows->paintedRowCount();
}

QAccessibleInterface *PaintedRowsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (QWidget *placed = m_rows->paintedRowWidget(index))
        return QAccessible::queryAccessibleInterface(placed);
    if (const auto found = m_children.constFind(index); found != m_children.cend())
        return QAccessible::accessibleInterface(*found);
    auto *made = new PaintedRowAccessible(widget(), m_rows, index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int PaintedRowsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child && child->object()) {
        for (int row = 0; row < childCount(); ++row) {
            if (m_rows->paintedRowWidget(row) == child->object())
                return row;
        }
        return -1;
    }
    const auto *row = dynamic_cast<const PaintedRowAccessible *>(child);
    return row && row->row() < childCount() ? row->row() : -1;
}

QAccessibleInterface *PaintedRowsAccessible::childAt(int x, int y) const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget());
    const QWidget *surface = area ? area->viewport() : widget();
    const QPoint at = surface->mapFromGlobal(QPoint(x, y));
    if (!surface->rect().contains(at))
        return nullptr;
    for (int row = 0; row < childCount(); ++row) {
        if (m_rows->paintedRowRect(row).contains(at))
            return child(row);
    }
    return nullptr;
}

QAccessibleInterface *PaintedRowsAccessible::focusChild() const
{
    // The keys on a control of a row's widget.
    if (!widget()->hasFocus())
        return QAccessibleWidget::focusChild();
    return child(m_rows->currentPaintedRow());
}

QAccessible::State PaintedRowsAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The row the keyboard is on reports the keys, not the list around it as well.
    if (state.focused && m_rows->currentPaintedRow() >= 0)
        state.focused = false;
    return state;
}

} // namespace kestrio
