#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_row_button_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace kestrio {

namespace {

PaintedRowsAccessible *rowsAccessibleOf(QWidget *view)
{
    return dynamic_cast<PaintedRowsAccessible *>(QAccessible::queryAccessibleInterface(view));
}

} // namespace

PaintedRowsAccessible::PaintedRowsAccessible(QWidget *view, PaintedRows *rows)
    : QAccessibleWidget(view, QAccessible::List)
    , m_rows(rows)
{
    // A list that gets the keys would leave the reader on its own name: the reader is told
    // of the row, or of the button the ring is on, last, as the moves tell it.
    QObject::connect(qApp, &QApplication::focusChanged, view, [view](QWidget *, QWidget *now) {
        if (now == view)
            TellReader::onceKeysToldOf(view, [view] { tellFocus(view); });
    });
}

PaintedRowsAccessible::~PaintedRowsAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PaintedRowsAccessible::keysInside() const
{
    if (!widget()->hasFocus())
        return nullptr;
    QAccessibleInterface *row = child(m_rows->currentPaintedRow());
    // A button the ring is on; not a control in a widget placed over the row, which has
    // the keys itself when it has them.
    QAccessibleInterface *button = row ? row->focusChild() : nullptr;
    return dynamic_cast<PaintedRowButtonAccessible *>(button) ? button : row;
}

void PaintedRowsAccessible::tellFocus(QWidget *view)
{
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    PaintedRowsAccessible *list = rowsAccessibleOf(view);
    QAccessibleInterface *keys = list ? list->keysInside() : nullptr;
    if (!keys)
        return;
    if (dynamic_cast<PaintedRowButtonAccessible *>(keys)) {
        // Told of again (its rows were replaced while it had the keys): a reader hears
        // nothing new of the object it is on, but of a change of its state.
        if (QAccessible::uniqueId(keys) == list->m_toldButton)
            tellRingState(view);
        list->m_toldButton = QAccessible::uniqueId(keys);
        list->m_toldExpanded.reset();
        if (keys->state().expandable)
            list->m_toldExpanded = bool(keys->state().expanded);
        TellReader::keysOn(keys);
        return;
    }
    list->m_toldButton = 0;
    TellReader::keysOn(view, list->m_rows->currentPaintedRow());
}

void PaintedRowsAccessible::tellRingState(QWidget *view)
{
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    PaintedRowsAccessible *list = rowsAccessibleOf(view);
    QAccessibleInterface *keys = list ? list->keysInside() : nullptr;
    if (!keys || list->m_toldButton == 0 || QAccessible::uniqueId(keys) != list->m_toldButton
        || !list->m_toldExpanded)
        return;
    const QAccessible::State state = keys->state();
    if (!state.expandable || bool(state.expanded) == *list->m_toldExpanded)
        return;
    list->m_toldExpanded = bool(state.expanded);
    TellReader::expandedChanged(keys);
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
        // Asked of any widget inside the list too (its scroll bars' holders): a reader asks
        // for every key, so no walk through the rows.
        const QObject *object = child->object();
        return object->isWidgetType() ? m_rows->paintedRowOfWidget(static_cast<const QWidget *>(object)) : -1;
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
    return child(m_rows->paintedRowAt(at));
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
