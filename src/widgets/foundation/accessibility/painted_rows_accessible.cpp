#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_row_button_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>

#include <utility>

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
    // With the list: Qt tells a reader of the list.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

void PaintedRowsAccessible::modelReplaced(QWidget *view)
{
    if (!QAccessible::isActive())
        return;
    if (PaintedRowsAccessible *list = rowsAccessibleOf(view))
        list->watchModel();
}

void PaintedRowsAccessible::watchModel() const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(widget());
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (m_modelWatch && model == m_model)
        return;
    if (m_modelWatch) {
        // The rows of the model before are gone, whatever the new one holds.
        m_toldBefore.clear();
        QList<QAccessible::Id> ended;
        for (const int row : m_children.keys())
            ended += endRow(row);
        endGoneParts();
        toldOnesEnded(ended);
    }
    m_model = model;
    m_modelWatch = std::make_unique<QObject>();
    if (!model)
        return;
    QObject *watch = m_modelWatch.get();
    const auto before = [this] { rememberRows(); };
    const auto after = [this] { endGoneRows(); };
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, watch, before);
    QObject::connect(model, &QAbstractItemModel::modelReset, watch, after);
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, watch, before);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, watch, after);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, watch, before);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, watch, after);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, watch, before);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, watch, after);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, watch, before);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, watch, after);
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeInserted, watch, before);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, watch, after);
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, watch, before);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, watch, after);
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeMoved, watch, before);
    QObject::connect(model, &QAbstractItemModel::columnsMoved, watch, after);
    QObject::connect(model, &QAbstractItemModel::dataChanged, watch, [this] { endGoneButtons(); });
    // The view goes on with an empty model.
    QObject::connect(model, &QObject::destroyed, watch, [this] { watchModel(); });
}

void PaintedRowsAccessible::rememberRows() const
{
    for (auto kept = m_children.cbegin(); kept != m_children.cend(); ++kept) {
        const auto *row = dynamic_cast<PaintedRowAccessible *>(QAccessible::accessibleInterface(*kept));
        // The first look counts where changes nest.
        if (row && !m_toldBefore.contains(kept.key()))
            m_toldBefore.insert(kept.key(), row->told());
    }
}

void PaintedRowsAccessible::endGoneRows() const
{
    const QHash<int, QString> before = std::exchange(m_toldBefore, {});
    QList<int> gone;
    QList<QAccessible::Id> ended;
    for (auto kept = m_children.cbegin(); kept != m_children.cend(); ++kept) {
        auto *row = dynamic_cast<PaintedRowAccessible *>(QAccessible::accessibleInterface(*kept));
        const auto told = before.constFind(kept.key());
        // Another row in its place, to a reader who holds what the row said.
        if (!row || !row->isThere() || (told != before.cend() && *told != row->told()))
            gone.append(kept.key());
        else
            ended += row->endGoneButtons();
    }
    for (const int row : std::as_const(gone))
        ended += endRow(row);
    endGoneParts();
    toldOnesEnded(ended);
}

void PaintedRowsAccessible::endGoneButtons() const
{
    QList<QAccessible::Id> ended;
    for (const QAccessible::Id id : std::as_const(m_children)) {
        if (auto *row = dynamic_cast<PaintedRowAccessible *>(QAccessible::accessibleInterface(id)))
            ended += row->endGoneButtons();
    }
    endGoneParts();
    toldOnesEnded(ended);
}

QList<QAccessible::Id> PaintedRowsAccessible::endRow(int row) const
{
    const auto found = m_children.constFind(row);
    if (found == m_children.cend())
        return {};
    const QAccessible::Id id = *found;
    QList<QAccessible::Id> ended;
    // The buttons first, while their row is there to be their parent.
    if (auto *gone = dynamic_cast<PaintedRowAccessible *>(QAccessible::accessibleInterface(id)))
        ended = gone->endButtons();
    PartAccessible::end(id);
    ended.append(id);
    m_children.remove(row);
    return ended;
}

void PaintedRowsAccessible::toldOnesEnded(const QList<QAccessible::Id> &ended) const
{
    if (m_toldButton != 0 && ended.contains(m_toldButton))
        m_toldButton = 0;
    if (m_toldKeys == 0 || !ended.contains(m_toldKeys))
        return;
    m_toldKeys = 0;
    // Once the view has followed the change (its current row).
    QWidget *view = widget();
    QMetaObject::invokeMethod(view, [view] { tellAgain(view); }, Qt::QueuedConnection);
}

void PaintedRowsAccessible::tellAgain(QWidget *view)
{
    PaintedRowsAccessible *list = rowsAccessibleOf(view);
    // Not when the list told of what has the keys since.
    if (list && list->m_toldKeys == 0)
        tellFocus(view);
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
    list->m_toldKeys = QAccessible::uniqueId(keys);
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

QWidgetList PaintedRowsAccessible::ownChildren() const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget());
    QWidgetList found;
    for (QObject *child : widget()->children()) {
        if (!child->isWidgetType())
            continue;
        auto *own = static_cast<QWidget *>(child);
        if (!own->isWindow() && (!area || own != area->viewport()))
            found.append(own);
    }
    return found;
}

int PaintedRowsAccessible::childCount() const
{
    // A model given since the last look (a drop-down's list is given its model by Qt).
    watchModel();
    return m_rows->paintedRowCount() + static_cast<int>(ownChildren().size());
}

QAccessibleInterface *PaintedRowsAccessible::child(int index) const
{
    watchModel();
    const int rows = m_rows->paintedRowCount();
    if (index < 0)
        return nullptr;
    if (index >= rows) {
        const QWidgetList own = ownChildren();
        return index - rows < own.size() ? QAccessible::queryAccessibleInterface(own.at(index - rows)) : nullptr;
    }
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
        // Asked of any widget inside the list too: a reader asks for every key, so no walk
        // through the rows.
        const QObject *object = child->object();
        if (!object->isWidgetType())
            return -1;
        const auto *inside = static_cast<const QWidget *>(object);
        if (inside->parentWidget() == widget()) {
            const auto own = ownChildren().indexOf(inside);
            return own < 0 ? -1 : m_rows->paintedRowCount() + static_cast<int>(own);
        }
        return m_rows->paintedRowOfWidget(inside);
    }
    const auto *row = dynamic_cast<const PaintedRowAccessible *>(child);
    return row && row->row() < m_rows->paintedRowCount() ? row->row() : -1;
}

QAccessibleInterface *PaintedRowsAccessible::childAt(int x, int y) const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget());
    const QWidget *surface = area ? area->viewport() : widget();
    const QPoint at = surface->mapFromGlobal(QPoint(x, y));
    if (surface->rect().contains(at))
        return child(m_rows->paintedRowAt(at));
    for (QWidget *own : ownChildren()) {
        if (own->isVisible() && own->rect().contains(own->mapFromGlobal(QPoint(x, y))))
            return QAccessible::queryAccessibleInterface(own);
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
