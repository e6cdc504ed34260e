/*
 * Gives a screen reader one button painted in a row as a push button, answering from PaintedRows
 * by the row and action numbers that it takes from its parent row when it is made. The row makes
 * it on first request and ends it when isThere turns false or the row goes. m_parent is a plain
 * pointer, so the row must outlive it. Its one action, pressAction, triggers the row action it
 * stands for.
 */
#include "widgets/foundation/accessibility/painted_row_button_accessible.h"

#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"

namespace kestrio {

PaintedRowButtonAccessible::PaintedRowButtonAccessible(PaintedRowAccessible *row, PaintedRows *rows, int action)
    : m_parent(row)
    , m_view(row->view())
    , m_rows(rows)
    , m_row(row->row())
    , m_action(action)
{
}

bool PaintedRowButtonAccessible::isThere() const
{
    // A button is one of its row's actions, not the row's own.
    return m_view && m_row < m_rows->paintedRowCount() && m_action != m_rows->paintedRowOwnAction(m_row)
           && m_action < m_rows->paintedRowActions(m_row).size();
}

QWindow *PaintedRowButtonAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedRowButtonAccessible::parent() const
{
    return m_parent;
}

QString PaintedRowButtonAccessible::text(QAccessible::Text type) const
{
    if (!isThere())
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
    if (!isThere())
        return {};
    // Without a separate place for the button, PaintedRows gives the whole row's rect.
    return PaintedRowAccessible::onScreen(m_view, m_rows->paintedActionRect(m_row, m_action));
}

QAccessible::State PaintedRowButtonAccessible::state() const
{
    QAccessible::State state;
    if (!isThere()) {
        state.invalid = true;
        return state;
    }
    state.offscreen = !PaintedRowAccessible::inView(m_view, m_rows->paintedActionRect(m_row, m_action));
    state.invisible = !m_view->isVisible();
    state.focusable = m_view->focusPolicy() != Qt::NoFocus;
    state.focused = m_view->hasFocus() && m_rows->currentPaintedRow() == m_row
                    && m_rows->currentPaintedAction() == m_action;
    // A value makes the button expandable: true sets expanded and clears collapsed. nullopt leaves
    // all three states unset.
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
    return isThere() ? QStringList{pressAction()} : QStringList();
}

void PaintedRowButtonAccessible::doAction(const QString &name)
{
    // Any other name does nothing.
    if (isThere() && name == pressAction())
        m_rows->triggerPaintedRowAction(m_row, m_action);
}

} // namespace kestrio
