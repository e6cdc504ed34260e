/*
 * Turns the rows of an OrderHistoryRowsModel into painted rows whose parts (body, add button,
 * details) are reached by mouse, keyboard and accessibility tools, and turns those parts into
 * signals. A click counts only when press and release land on the same part of the same row. Arrow
 * keys move a mark among the current row's parts, which the delegate keeps, and Return, Enter or
 * Space activate the marked part. Across a model reset the view finds the current row again by
 * kind, order number and item id, then puts back the row and its mark. Accessibility queries go
 * through the painted-row methods, whose action numbers are positions in partsOf.
 */
#include "order_history/widgets/order_history_list_view.h"

#include "l10n/s.h"
#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

namespace kestrio {

using Part = OrderHistoryRowDelegate::Part;
using Kind = OrderHistoryRowsModel::Kind;

OrderHistoryListView::OrderHistoryListView(QWidget *parent)
    : VariableHeightListView(parent)
    , m_delegate(new OrderHistoryRowDelegate(this))
{
    installAccessibleFactory();
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setSingleStep(24);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Parts are looked up only on press and release, so hover moves need not reach the view.
    setMouseTracking(false);
    // Strong focus lets the list take the keyboard, which the arrow and activation keys in
    // keyPressEvent need.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QAbstractItemView { background: transparent; border: none; }"));
    setAccessibleName(S::order_history_page_header());
}

void OrderHistoryListView::setModel(QAbstractItemModel *model)
{
    // Connections to the previous model are dropped first, so a reset of a model no longer shown
    // cannot move this view's current row.
    for (const QMetaObject::Connection &connection : std::as_const(m_resetConnections))
        disconnect(connection);
    m_resetConnections.clear();
    VariableHeightListView::setModel(model);
    if (model) {
        m_resetConnections = {
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &OrderHistoryListView::keepCurrentRow),
            connect(model, &QAbstractItemModel::modelReset, this, &OrderHistoryListView::restoreCurrentRow),
        };
    }
}

OrderHistoryListView::KeptRow OrderHistoryListView::keptRow(int row) const
{
    // The part is left as none here; keepCurrentRow fills it in, and restoreCurrentRow compares
    // only kind, order number and item id.
    const QModelIndex index = model()->index(row, 0);
    return {row, index.data(OrderHistoryRowsModel::KindRole).toInt(),
            index.data(OrderHistoryRowsModel::OrderNumberRole).toString(),
            index.data(OrderHistoryRowsModel::UniqueOrderIdRole).toString(), Part::none};
}

void OrderHistoryListView::keepCurrentRow()
{
    // Cleared first, so an unfocused reset never restores a row kept by an earlier one.
    m_kept.reset();
    // Only where a user acts in the list: a search typed elsewhere starts it afresh.
    if (!hasFocus() || !currentIndex().isValid())
        return;
    m_kept = keptRow(currentIndex().row());
    // Kept along with the row, so the mark returns to the same button after the reset.
    m_kept->part = markedPart();
}

void OrderHistoryListView::restoreCurrentRow()
{
    // Taken out with exchange, so a kept row is used at most once even when this returns early.
    const std::optional<KeptRow> kept = std::exchange(m_kept, std::nullopt);
    if (!kept || !hasFocus())
        return;
    const auto same = [this, &kept](int row) {
        const KeptRow now = keptRow(row);
        return now.kind == kept->kind && now.order == kept->order && now.item == kept->item;
    };
    const int count = model()->rowCount();
    // The old row number is tried first, then rows are scanned from the top for the first match;
    // for example, if the kept row was 5 and only 3 rows remain, the scan covers rows 0 to 2.
    int found = kept->row < count && same(kept->row) ? kept->row : -1;
    for (int row = 0; found < 0 && row < count; ++row) {
        if (same(row))
            found = row;
    }
    // When nothing matches, the current row is left as the reset made it.
    if (found < 0)
        return;
    setCurrentInPlace(model()->index(found, 0));
    markPart(kept->part);
}

void OrderHistoryListView::startMeasuring(int rows)
{
    // The row count goes unused; each measuring pass only makes the delegate check its theme
    // before row heights are measured.
    Q_UNUSED(rows);
    m_delegate->checkTheme();
}

QList<Part> OrderHistoryListView::partsOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    return OrderHistoryRowDelegate::parts(Kind(index.data(OrderHistoryRowsModel::KindRole).toInt()));
}

void OrderHistoryListView::activate(const QModelIndex &index, Part part)
{
    if (!index.isValid())
        return;
    const Kind kind = Kind(index.data(OrderHistoryRowsModel::KindRole).toInt());
    switch (part) {
    case Part::body:
        Q_EMIT itemTapped(index.data(OrderHistoryRowsModel::UniqueOrderIdRole).toString());
        break;
    case Part::add:
        // Add on an order card or order header reorders the whole order, and on any other row it
        // adds that one item; both signals carry the row number, not an id.
        if (kind == Kind::orderCard || kind == Kind::orderHeader)
            Q_EMIT reorderAllRequested(index.row());
        else
            Q_EMIT addItemRequested(index.row());
        break;
    case Part::details:
        Q_EMIT expandRequested(index.data(OrderHistoryRowsModel::OrderNumberRole).toString());
        break;
    case Part::none:
        break;
    }
}

int OrderHistoryListView::paintedRowCount() const
{
    return model() ? model()->rowCount() : 0;
}

QString OrderHistoryListView::paintedRowText(int row) const
{
    return model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

QRect OrderHistoryListView::paintedRowRect(int row) const
{
    return visualRect(model()->index(row, 0));
}

int OrderHistoryListView::paintedRowAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

QStringList OrderHistoryListView::paintedRowActions(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    const auto *rows = qobject_cast<const OrderHistoryRowsModel *>(model());
    const OrderHistoryItem *item = rows ? rows->itemAt(row) : nullptr;
    const OrderHistoryOrder *order = rows ? rows->orderAt(row) : nullptr;
    // A row with an item takes the request type from the item; otherwise it takes it from the
    // row's order, and a row with neither counts as no request.
    const bool request = item ? item->type == OrderHistoryItemType::request
                              : order && order->type == OrderHistoryItemType::request;
    const bool header = Kind(index.data(OrderHistoryRowsModel::KindRole).toInt()) == Kind::orderHeader;
    QStringList names;
    for (const Part part : partsOf(index)) {
        switch (part) {
        case Part::body:
            names.append(index.data(Qt::AccessibleTextRole).toString());
            break;
        case Part::details:
            names.append(S::order_history_order_header_details());
            break;
        case Part::add:
            // On a header the add part names the whole order; on other rows it names one item.
            if (header)
                names.append(request ? S::order_history_order_header_request_all()
                                     : S::order_history_order_header_reorder_all());
            else
                names.append(request ? S::order_history_order_card_request()
                                     : S::order_history_order_card_reorder());
            break;
        case Part::none:
            break;
        }
    }
    return names;
}

void OrderHistoryListView::triggerPaintedRowAction(int row, int action)
{
    const QModelIndex index = model()->index(row, 0);
    const QList<Part> parts = partsOf(index);
    // An action number outside the row's parts is ignored.
    if (action >= 0 && action < parts.size())
        activate(index, parts.at(action));
}

int OrderHistoryListView::paintedRowOwnAction(int row) const
{
    // Gives -1 when the row has no body part.
    return static_cast<int>(partsOf(model()->index(row, 0)).indexOf(Part::body));
}

QRect OrderHistoryListView::paintedActionRect(int row, int action) const
{
    const QModelIndex index = model()->index(row, 0);
    const QList<Part> parts = partsOf(index);
    if (action < 0 || action >= parts.size())
        return {};
    return m_delegate->partRect(visualRect(index), index, parts.at(action));
}

std::optional<bool> OrderHistoryListView::isPaintedActionExpanded(int row, int action) const
{
    const QModelIndex index = model()->index(row, 0);
    const QList<Part> parts = partsOf(index);
    // Only the details part has an expanded state; every other part gives no value.
    if (action < 0 || action >= parts.size() || parts.at(action) != Part::details)
        return std::nullopt;
    return index.data(OrderHistoryRowsModel::ExpandedRole).toBool();
}

int OrderHistoryListView::currentPaintedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int OrderHistoryListView::currentPaintedAction() const
{
    // Gives -1 when the current row has no parts.
    return static_cast<int>(partsOf(currentIndex()).indexOf(markedPart()));
}

Part OrderHistoryListView::markedPart() const
{
    const QList<Part> parts = partsOf(currentIndex());
    if (parts.isEmpty())
        return Part::none;
    // If the delegate's focused part is not among this row's parts (for example body, set by
    // currentChanged, on a row with buttons only), the first part stands in.
    return parts.contains(m_delegate->focusedPart()) ? m_delegate->focusedPart() : parts.first();
}

void OrderHistoryListView::markPart(Part part)
{
    // Worked out before the delegate changes, so accessibility hears about focus only when the
    // mark really moves.
    const bool moved = part != markedPart();
    m_delegate->setFocusedPart(part);
    // Only the current row is repainted, because the mark is drawn there alone.
    viewport()->update(visualRect(currentIndex()));
    if (moved)
        PaintedRowsAccessible::tellFocus(this);
}

void OrderHistoryListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The mark starts on the row itself where it can be tapped, else on its first button: its
    // place in one row does not carry over to the next.
    m_delegate->setFocusedPart(Part::body);
    VariableHeightListView::currentChanged(current, previous);
}

bool OrderHistoryListView::isPaintedRowSelected(int row) const
{
    return model()->index(row, 0).data(OrderHistoryRowsModel::SelectedRole).toBool();
}

QWidget *OrderHistoryListView::paintedRowWidget(int row) const
{
    return indexWidget(model()->index(row, 0));
}

int OrderHistoryListView::paintedRowOfWidget(const QWidget *widget) const
{
    // Only the loading mark and the request block are widgets.
    const auto *rows = qobject_cast<const OrderHistoryRowsModel *>(model());
    if (!rows || !widget)
        return -1;
    for (const int row : {rows->loadingRow(), rows->productRequestRow()}) {
        if (row >= 0 && paintedRowWidget(row) == widget)
            return row;
    }
    return -1;
}

void OrderHistoryListView::mousePressEvent(QMouseEvent *event)
{
    // Reset on every press, so a right or middle press leaves no half-finished click behind.
    m_pressedIndex = QPersistentModelIndex();
    m_pressedPart = Part::none;
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        m_pressedIndex = index;
        m_pressedPart = m_delegate->partAt(visualRect(index), index, pos);
    }
    VariableHeightListView::mousePressEvent(event);
}

void OrderHistoryListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class handles the release first; the part click follows it.
    VariableHeightListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const Part part = m_delegate->partAt(visualRect(index), index, pos);
    // A press that ends on another part, or another row, is no click.
    const bool pressedHere = index == m_pressedIndex && part == m_pressedPart;
    m_pressedIndex = QPersistentModelIndex();
    m_pressedPart = Part::none;
    if (part == Part::none || !pressedHere)
        return;
    // The clicked row becomes current and its part marked before activation, so keyboard and
    // accessibility follow the mouse.
    setCurrentInPlace(index);
    markPart(part);
    activate(index, part);
}

void OrderHistoryListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const QList<Part> parts = partsOf(current);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!parts.isEmpty()) {
            activate(current, markedPart());
            event->accept();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!parts.isEmpty()) {
            // Clamped, so the mark stops at either end and does not wrap; with 3 parts and the
            // mark on part 0, Left gives -1, which stays 0.
            const qsizetype at = std::clamp<qsizetype>(
                parts.indexOf(markedPart()) + (event->key() == Qt::Key_Right ? 1 : -1), 0, parts.size() - 1);
            markPart(parts.at(at));
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    // Other keys, and rows without parts, fall through to the base view's row navigation.
    VariableHeightListView::keyPressEvent(event);
}

bool OrderHistoryListView::takesKeyboard(const QModelIndex &index) const
{
    // Rows without parts, such as the loading mark, do not take the keyboard.
    return index.isValid() && !partsOf(index).isEmpty();
}

QModelIndex OrderHistoryListView::tappableRowAt(const QPoint &point) const
{
    // An item's body taps the item; its add button, like the order's buttons, is a button.
    const QModelIndex index = indexAt(point);
    // Only the body counts as a tap on the row; a press on a button gives an invalid index.
    return m_delegate->partAt(visualRect(index), index, point) == Part::body ? index : QModelIndex();
}

} // namespace kestrio
