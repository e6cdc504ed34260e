/*
 * Gives a screen reader one painted row of a list and the buttons painted in it, asking
 * PaintedRows anew for every answer so that each answer follows the list as it is now. The row's
 * children are its actions without the row's own action, and actionOfChild and childOfAction map
 * one numbering to the other. Button interfaces are made in child on first request, registered
 * with Qt and kept in m_buttons by action until endGoneButtons, endButtons or the destructor ends
 * them. told gives what endGoneRows in the list compares before and after a model change.
 */
#include "widgets/foundation/accessibility/painted_row_accessible.h"

#include "widgets/foundation/accessibility/painted_row_button_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"

#include <QAbstractScrollArea>

#include <utility>

namespace kestrio {

namespace {

// Rects from PaintedRows are in viewport coordinates, so a scroll area maps through its viewport;
// any other widget is its own surface.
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

// Unregisters each button the row still holds, since a button keeps its row as a plain pointer.
PaintedRowAccessible::~PaintedRowAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_buttons))
        QAccessible::deleteAccessibleInterface(id);
}

QRect PaintedRowAccessible::onScreen(const QWidget *view, const QRect &local)
{
    return QRect(surfaceOf(view)->mapToGlobal(local.topLeft()), local.size());
}

bool PaintedRowAccessible::inView(const QWidget *view, const QRect &local)
{
    return surfaceOf(view)->rect().intersects(local);
}

bool PaintedRowAccessible::isThere() const
{
    // A destroyed view empties the QPointer, and a row past the current count is gone as well.
    return m_view && m_row < m_rows->paintedRowCount();
}

QList<QAccessible::Id> PaintedRowAccessible::endGoneButtons()
{
    QList<QAccessible::Id> ended;
    for (auto button = m_buttons.begin(); button != m_buttons.end();) {
        // A button that is no longer registered, whose action became the row's own, or whose
        // action is past the row's actions is ended; erase returns the next iterator, so the loop
        // advances by hand only when it keeps one.
        auto *kept = dynamic_cast<PaintedRowButtonAccessible *>(QAccessible::accessibleInterface(*button));
        if (kept && kept->isThere()) {
            ++button;
            continue;
        }
        PartAccessible::end(*button);
        ended.append(*button);
        button = m_buttons.erase(button);
    }
    return ended;
}

QList<QAccessible::Id> PaintedRowAccessible::endButtons()
{
    QList<QAccessible::Id> ended;
    // The map is emptied before any button is ended, so none is left in it while ending runs.
    for (const QAccessible::Id id : std::exchange(m_buttons, {})) {
        PartAccessible::end(id);
        ended.append(id);
    }
    return ended;
}

QString PaintedRowAccessible::told() const
{
    if (!isThere())
        return {};
    // For text "Inbox" with actions "Open" and "Pin" this gives "Inbox\nOpen\nPin"; a change in
    // either makes the list take the row for another one.
    return m_rows->paintedRowText(m_row) + QChar(u'\n') + m_rows->paintedRowActions(m_row).join(QChar(u'\n'));
}

QWindow *PaintedRowAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedRowAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

int PaintedRowAccessible::actionOfChild(int index) const
{
    const int own = m_rows->paintedRowOwnAction(m_row);
    // With own action 1, children 0, 1 and 2 stand for actions 0, 2 and 3.
    return own >= 0 && index >= own ? index + 1 : index;
}

int PaintedRowAccessible::childOfAction(int action) const
{
    const int own = m_rows->paintedRowOwnAction(m_row);
    // The own action is the row itself, so it has no child index; with own action 1, action 3 is
    // child 2.
    if (action == own)
        return -1;
    return own >= 0 && action > own ? action - 1 : action;
}

int PaintedRowAccessible::childCount() const
{
    if (!isThere())
        return 0;
    const auto actions = static_cast<int>(m_rows->paintedRowActions(m_row).size());
    // For example, three actions with an own action give two children.
    return m_rows->paintedRowOwnAction(m_row) >= 0 ? actions - 1 : actions;
}

QAccessibleInterface *PaintedRowAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int action = actionOfChild(index);
    if (const auto found = m_buttons.constFind(action); found != m_buttons.cend())
        return QAccessible::accessibleInterface(*found);
    // child is const, but the button needs a non-const parent; m_buttons is mutable so that it can
    // be filled here.
    auto *made = new PaintedRowButtonAccessible(const_cast<PaintedRowAccessible *>(this), m_rows, action);
    m_buttons.insert(action, QAccessible::registerAccessibleInterface(made));
    return made;
}

int PaintedRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *button = dynamic_cast<const PaintedRowButtonAccessible *>(child);
    // A button of another row, or one that the row no longer has, is not a child here.
    if (!button || button->row() != m_row || !button->isThere())
        return -1;
    return childOfAction(button->action());
}

QAccessibleInterface *PaintedRowAccessible::childAt(int x, int y) const
{
    // Each call of child may make and register an interface, so a hit test makes every button of
    // the row.
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *button = child(index);
        if (button->rect().contains(x, y))
            return button;
    }
    return nullptr;
}

QAccessibleInterface *PaintedRowAccessible::focusChild() const
{
    // Only the current row of a view that has the keys can have a focused child; an action of -1,
    // or the row's own action, leaves the ring on the row itself.
    if (!isThere() || !m_view->hasFocus() || m_rows->currentPaintedRow() != m_row)
        return nullptr;
    const int action = m_rows->currentPaintedAction();
    const int index = action >= 0 ? childOfAction(action) : -1;
    return index >= 0 ? child(index) : nullptr;
}

bool PaintedRowAccessible::isGap() const
{
    // A row with neither text nor actions only makes room.
    return m_rows->paintedRowText(m_row).isEmpty() && m_rows->paintedRowActions(m_row).isEmpty();
}

QString PaintedRowAccessible::text(QAccessible::Text type) const
{
    if (!isThere() || type != QAccessible::Name)
        return {};
    return m_rows->paintedRowText(m_row);
}

QRect PaintedRowAccessible::rect() const
{
    if (!isThere())
        return {};
    return onScreen(m_view, m_rows->paintedRowRect(m_row));
}

QAccessible::Role PaintedRowAccessible::role() const
{
    return isThere() && isGap() ? QAccessible::Separator : QAccessible::ListItem;
}

QAccessible::State PaintedRowAccessible::state() const
{
    QAccessible::State state;
    if (!isThere()) {
        state.invalid = true;
        return state;
    }
    // The row is offscreen when its rect does not meet the viewport, for example when it is
    // scrolled out.
    state.offscreen = !inView(m_view, m_rows->paintedRowRect(m_row));
    // A gap row is nothing to read.
    state.invisible = !m_view->isVisible() || isGap();
    if (!isGap()) {
        state.focusable = m_view->focusPolicy() != Qt::NoFocus;
        // While the ring is on one of its buttons, the button has the keys, not the row too.
        state.focused = m_view->hasFocus() && m_rows->currentPaintedRow() == m_row && !focusChild();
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
    return isThere() ? m_rows->paintedRowActions(m_row) : QStringList();
}

void PaintedRowAccessible::doAction(const QString &name)
{
    if (!isThere())
        return;
    // The action is found by its place in the names, so of two equal names only the first can be
    // triggered.
    const auto at = static_cast<int>(m_rows->paintedRowActions(m_row).indexOf(name));
    if (at >= 0)
        m_rows->triggerPaintedRowAction(m_row, at);
}

} // namespace kestrio
