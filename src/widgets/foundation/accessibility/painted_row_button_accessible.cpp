#include "widgets/foundation/accessibility/painted_row_button_accessible.h"

#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"

namespace kestrio {

PaintedRowButtonAccessible::PaintedRowButtonAccessible(QWidget *view, PaintedRows *rows, int row, int action)
    : m_view(view)
    , m_rows(rows)
    , m_row(row)
    , m_action(action)
{
}

bool PaintedRowButtonAccessible::isValid() const
{
    // The rows change under a kept interface: it stands for a button only while its row
    // has one in that place.
    return m_view && m_row < m_rows->paintedRowCount() && m_action != m_rows->paintedRowOwnAction(m_row)
           && m_action < m_rows->paintedRowActions(m_row).size();
}

QWindow *PaintedRowButtonAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedRowButtonAccessible::parent() const
{
    QAccessibleInterface *list = m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    return list ? list->child(m_row) : nullptr;
}

QString PaintedRowButtonAccessible::text(QAccessible::Text type) const
{
    if (!isValid())
        return {};
    if (type == QAccessible::Name)
        return m_rows->paintedRowActions(m_row).at(m_action);
    // A row that never has the keys itself (a card's head) is told through its buttons.
    if (type == QAccessible::Description && m_rows->paintedRowOwnAction(m_row) < 0)
        return m_rows->paintedRowText(m_row);
    return {};
}

QRect PaintedRowButtonAccessible::rect() const
{
    if (!isValid())
        return {};
    return PaintedRowAccessible::onScreen(m_view, m_rows->paintedActionRect(m_row, m_action));
}

QAccessible::State PaintedRowButtonAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.offscreen = !PaintedRowAccessible::inView(m_view, m_rows->paintedActionRect(m_row, m_action));
    state.invisible = !m_view->isVisible();
    state.focusable = m_view->focusPolicy() != Qt::NoFocus;
    state.focused = m_view->hasFocus() && m_rows->currentPaintedRow() == m_row
                    && m_rows->currentPaintedAction() == m_action;
    if (const std::optional<bool> expanded = m_rows->isPaintedActionExpanded(m_row, m_action)) {
        state.expandable = true;
        state.expanded = *expanded;
        state.collapsed = !*expanded;
    }
    return state;
}

void *PaintedRowButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}


QStringList PaintedRowButtonAccessible::actionNames() const
{
    return isValid() ? QStringList{pressAction()} : QStringList();
}

void PaintedRowButtonAccessible::doAction(const QString &name)
{
    if (isValid() && name == pressAction())
        m_rows->triggerPaintedRowAction(m_row, m_action);
}

} // namespace kestrio
