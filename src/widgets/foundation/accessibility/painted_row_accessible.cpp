#include "widgets/foundation/accessibility/painted_row_accessible.h"

#include "widgets/foundation/accessibility/painted_rows.h"

#include <QAbstractScrollArea>

namespace kestrio {

namespace {

const QWidget *surfaceOf(const QWidget *view)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(view);
    return area ? area->viewport() : view;
}

} // namespace

PaintedRowAccessible::PaintedRowAccessible(QWidget *view, PaintedRows *rows, int row)
    : m_view(view)
    , m_rows(rows)
    , m_row(row)
{
}

bool PaintedRowAccessible::isValid() const
{
    return m_view && m_row < m_rows->paintedRowCount();
}

QWindow *PaintedRowAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedRowAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

bool PaintedRowAccessible::isGap() const
{
    return m_rows->paintedRowText(m_row).isEmpty() && m_rows->paintedRowActions(m_row).isEmpty();
}

QString PaintedRowAccessible::text(QAccessible::Text type) const
{
    if (!isValid() || type != QAccessible::Name)
        return {};
    return m_rows->paintedRowText(m_row);
}

QRect PaintedRowAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_rows->paintedRowRect(m_row);
    return QRect(surfaceOf(m_view)->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role PaintedRowAccessible::role() const
{
    return isValid() && isGap() ? QAccessible::Separator : QAccessible::ListItem;
}

QAccessible::State PaintedRowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool inView = surfaceOf(m_view)->rect().intersects(m_rows->paintedRowRect(m_row));
    state.offscreen = !inView;
    // A gap row is nothing to read.
    state.invisible = !m_view->isVisible() || isGap();
    if (!isGap()) {
        state.focusable = m_view->focusPolicy() != Qt::NoFocus;
        state.focused = m_view->hasFocus() && m_rows->currentPaintedRow() == m_row;
        state.selectable = true;
        state.selected = m_rows->isPaintedRowSelected(m_row);
    }
    return state;
}

void *PaintedRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList PaintedRowAccessible::actionNames() const
{
    return isValid() ? m_rows->paintedRowActions(m_row) : QStringList();
}

void PaintedRowAccessible::doAction(const QString &name)
{
    if (!isValid())
        return;
    const auto at = static_cast<int>(m_rows->paintedRowActions(m_row).indexOf(name));
    if (at >= 0)
        m_rows->triggerPaintedRowAction(m_row, at);
}

} // namespace kestrio
