#include "widgets/foundation/variable_height_list_view.h"

#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"
#include "widgets/foundation/accessibility/tell_reader.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/keep_current_row.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kestrio {

VariableHeightListView::VariableHeightListView(QWidget *parent)
    : QAbstractItemView(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VariableHeightListView::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_rows.assign({});
    QAbstractItemView::setModel(model);
    if (model) {
        m_modelConnections = {
            connect(model, &QAbstractItemModel::rowsRemoved, this, &VariableHeightListView::onRowsRemoved),
            connect(model, &QAbstractItemModel::rowsMoved, this, [this] { rebuildRows(); }),
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { rebuildRows(); }),
        };
        // A button painted in a row may open and close rows (a card's DETAILS): a screen reader
        // is told that the one the ring is on did.
        if (dynamic_cast<PaintedRows *>(this)) {
            const auto tell = [this] { PaintedRowsAccessible::tellRingState(this); };
            m_modelConnections += {connect(model, &QAbstractItemModel::layoutChanged, this, tell),
                                   connect(model, &QAbstractItemModel::modelReset, this, tell),
                                   connect(model, &QAbstractItemModel::dataChanged, this, tell)};
        }
    }
    // A screen reader holds the rows of the model before: they are gone.
    if (dynamic_cast<PaintedRows *>(this))
        PaintedRowsAccessible::modelReplaced(this);
    rebuildRows();
}

void VariableHeightListView::reset()
{
    m_hover = QModelIndex();
    rebuildRows();
    QAbstractItemView::reset();
}

void VariableHeightListView::rebuildRows() const
{
    const int count = model() ? model()->rowCount(rootIndex()) : 0;
    // The rows that were there lend their heights as estimates: a list that changed
    // below the rows in view (an expanded order) keeps them where they were. Their mean
    // goes to the new rows; the mean of the rows measured from now on starts afresh.
    const int added = count > m_rows.count() ? estimate() : 0;
    m_rows.resize(count, added);
    m_laidOut = false;
    const_cast<VariableHeightListView *>(this)->startMeasuring(count);
}

void VariableHeightListView::forgetHeights()
{
    m_rows.forgetAll();
    // The rows not measured again count with the mean of those that are, not with
    // heights from before (another width).
    m_estimatesPending = true;
    m_measuredWidth = rowWidth();
    m_laidOut = false;
    startMeasuring(m_rows.count());
}

int VariableHeightListView::rowWidth() const
{
    return viewport()->width();
}

QStyleOptionViewItem VariableHeightListView::measureOption() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, rowWidth(), viewport()->height());
    return option;
}

int VariableHeightListView::estimate() const
{
    if (m_rows.measuredCount() > 0)
        return int(m_rows.measuredSum() / m_rows.measuredCount());
    if (!model() || model()->rowCount(rootIndex()) == 0)
        return 0;
    // Nothing measured yet: the first row stands for all until the rows in view are.
    m_estimatesPending = true;
    return measuredHeight(0, measureOption());
}

QModelIndex VariableHeightListView::indexOfRow(int row) const
{
    return model()->index(row, 0, rootIndex());
}

int VariableHeightListView::measuredHeight(int row, const QStyleOptionViewItem &option) const
{
    const QModelIndex index = indexOfRow(row);
    QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
    return delegate ? std::max(0, delegate->sizeHint(option, index).height()) : 0;
}

int VariableHeightListView::measure(int row, const QStyleOptionViewItem &option) const
{
    if (m_rows.isMeasured(row))
        return m_rows.height(row);
    const int height = measuredHeight(row, option);
    if (m_rows.setMeasured(row, height) != 0)
        m_heightsChanged = true;
    return height;
}

void VariableHeightListView::ensureLaidOut() const
{
    if (model() && m_rows.count() != model()->rowCount(rootIndex()))
        rebuildRows();
    if (m_laidOut || m_adjusting)
        return;
    if (rowWidth() != m_measuredWidth)
        const_cast<VariableHeightListView *>(this)->forgetHeights();
    // A list of ordinary length is measured whole, as cheap as a screenful, so that its
    // scroll bar is exact; only long lists count with estimates.
    if (m_rows.count() <= kMeasuredWhole) {
        const QStyleOptionViewItem option = measureOption();
        for (int row = 0; row < m_rows.count(); ++row)
            static_cast<void>(measure(row, option));
    }
    const int top = verticalScrollBar()->value();
    const int anchor = std::max(m_rows.rowAt(top), 0);
    layoutRows(anchor, m_rows.offsetOf(anchor) - top);
}

bool VariableHeightListView::layoutRows(int anchorRow, int anchorY) const
{
    m_laidOut = true;
    const int count = m_rows.count();
    const int height = viewport()->height();
    const int requestedY = anchorY;
    int top = 0;
    if (count > 0) {
        const QStyleOptionViewItem option = measureOption();
        anchorRow = std::clamp(anchorRow, 0, count - 1);
        // The list's end (or start) may pull the anchor into the viewport: a pass or two more.
        for (int pass = 0; pass < 3; ++pass) {
            int y = anchorY;
            for (int row = anchorRow; row < count && y < height; ++row)
                y += measure(row, option);
            y = anchorY;
            for (int row = anchorRow - 1; row >= 0 && y > 0; --row)
                y -= measure(row, option);
            // The first rows measured give the estimate for the rest.
            if (m_estimatesPending && m_rows.measuredCount() < count)
                m_rows.estimateUnmeasured(estimate());
            m_estimatesPending = false;
            const int wanted = m_rows.offsetOf(anchorRow) - anchorY;
            top = std::clamp(wanted, 0, std::max(0, m_rows.total() - height));
            if (top == wanted)
                break;
            anchorY += wanted - top;
        }
    }
    QScrollBar *bar = verticalScrollBar();
    m_adjusting = true;
    bar->setPageStep(height);
    bar->setRange(0, std::max(0, m_rows.total() - height));
    bar->setValue(top);
    m_adjusting = false;
    m_anchorRow = std::max(m_rows.rowAt(top), 0);
    m_anchorY = count > 0 ? m_rows.offsetOf(m_anchorRow) - top : 0;
    return anchorY == requestedY;
}

void VariableHeightListView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    if (m_adjusting || dy == 0)
        return;
    const int top = verticalScrollBar()->value();
    bool kept = false;
    if (m_laidOut && m_anchorRow >= 0 && m_anchorRow < m_rows.count()
        && std::abs(dy) < viewport()->height()) {
        // The rows in view move by dy; rows coming in above them push the value, not them.
        m_heightsChanged = false;
        kept = layoutRows(m_anchorRow, m_anchorY + dy);
    } else if (top > 0 && top == verticalScrollBar()->maximum()) {
        // Dragged or sent to the end: the last row stays at the bottom, whatever the
        // estimates above it said.
        m_heightsChanged = false;
        const int last = m_rows.count() - 1;
        layoutRows(last, viewport()->height() - measure(last, measureOption()));
    } else {
        m_heightsChanged = false;
        const int anchor = std::max(m_rows.rowAt(top), 0);
        layoutRows(anchor, m_rows.offsetOf(anchor) - top);
    }
    if (kept) {
        viewport()->scroll(0, dy);
        if (m_heightsChanged)
            updateEditorGeometries();
    } else {
        // The rows moved by other than dy: the widgets placed on rows follow them.
        viewport()->update();
        updateEditorGeometries();
    }
}

void VariableHeightListView::doItemsLayout()
{
    forgetHeights();
    m_heightsChanged = false;
    ensureLaidOut();
    QAbstractItemView::doItemsLayout();
}

void VariableHeightListView::updateGeometries()
{
    ensureLaidOut();
    QAbstractItemView::updateGeometries();
}

void VariableHeightListView::resizeEvent(QResizeEvent *event)
{
    m_laidOut = false;
    QAbstractItemView::resizeEvent(event);
}

void VariableHeightListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == rootIndex()
        && m_rows.count() == model()->rowCount(rootIndex())) {
        const int first = std::clamp(topLeft.row(), 0, m_rows.count() - 1);
        const int last = std::clamp(bottomRight.row(), first, m_rows.count() - 1);
        m_rows.forget(first, last);
        m_laidOut = false;
        m_heightsChanged = false;
        ensureLaidOut();
        // A row in view that changed its height moves the rows below it.
        if (m_heightsChanged) {
            viewport()->update();
            updateEditorGeometries();
        }
    }
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void VariableHeightListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    if (parent == rootIndex() && start >= 0 && start <= m_rows.count() && end >= start)
        m_rows.insert(start, end - start + 1, estimate());
    m_laidOut = false;
    viewport()->update();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void VariableHeightListView::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent == rootIndex() && first >= 0 && last >= first && last < m_rows.count())
        m_rows.remove(first, last - first + 1);
    m_laidOut = false;
    viewport()->update();
}

void VariableHeightListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A screen reader follows the keyboard from row to row: in a list of painted rows, to
    // the row or to the button of it that the ring is on.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        if (dynamic_cast<PaintedRows *>(this)) {
            PaintedRowsAccessible::tellFocus(this);
        } else {
            TellReader::keysOn(this, current.row());
        }
    }
    QAbstractItemView::currentChanged(current, previous);
    // The keyboard's ring is drawn a little outside its row, over the neighbours' edges:
    // where it was must be drawn again too, or its edges stay behind.
    for (const QModelIndex &index : {previous, current}) {
        if (index.isValid())
            viewport()->update(visualRect(index).adjusted(0, -kFocusRingReach, 0, kFocusRingReach));
    }
}

int VariableHeightListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool VariableHeightListView::isIndexHidden(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return false;
}

QRect VariableHeightListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || !model() || index.model() != model() || index.parent() != rootIndex()
        || index.column() != 0)
        return {};
    ensureLaidOut();
    const int row = index.row();
    if (row >= m_rows.count())
        return {};
    const int top = m_rows.offsetOf(row) - verticalScrollBar()->value();
    int height = m_rows.height(row);
    if (!m_rows.isMeasured(row)) {
        const QStyleOptionViewItem option = measureOption();
        // A row below the view can keep its height; one above would move the rows in view.
        height = top >= viewport()->height() ? measure(row, option) : measuredHeight(row, option);
    }
    return {0, top, rowWidth(), height};
}

QModelIndex VariableHeightListView::indexAt(const QPoint &point) const
{
    if (!model())
        return {};
    ensureLaidOut();
    const int y = point.y() + verticalScrollBar()->value();
    if (point.x() < 0 || point.x() >= rowWidth() || y < 0 || y >= m_rows.total())
        return {};
    const int row = m_rows.rowAt(y);
    return row >= 0 ? indexOfRow(row) : QModelIndex();
}

void VariableHeightListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || !model() || index.model() != model() || index.parent() != rootIndex())
        return;
    ensureLaidOut();
    const int row = index.row();
    if (row >= m_rows.count())
        return;
    const int height = measure(row, measureOption());
    const int viewHeight = viewport()->height();
    const int top = verticalScrollBar()->value();
    const int rowTop = m_rows.offsetOf(row) - top;
    int anchorY = 0;
    switch (hint) {
    case EnsureVisible:
        if (rowTop >= 0 && rowTop + height <= viewHeight)
            return;
        anchorY = rowTop < 0 || height > viewHeight ? 0 : viewHeight - height;
        break;
    case PositionAtTop:
        anchorY = 0;
        break;
    case PositionAtBottom:
        anchorY = viewHeight - height;
        break;
    case PositionAtCenter:
        anchorY = (viewHeight - height) / 2;
        break;
    }
    m_heightsChanged = false;
    layoutRows(row, anchorY);
    viewport()->update();
    // The scroll bar moved without a scroll of the contents.
    if (m_heightsChanged || verticalScrollBar()->value() != top)
        updateEditorGeometries();
}

bool VariableHeightListView::isEnabledRow(int row) const
{
    return model()->flags(indexOfRow(row)).testFlag(Qt::ItemIsEnabled);
}

bool VariableHeightListView::takesKeyboard(const QModelIndex &index) const
{
    return index.isValid() && isEnabledRow(index.row());
}

void VariableHeightListView::focusInEvent(QFocusEvent *event)
{
    // The keyboard goes on where it was: its row is the one the page shows (a side column
    // follows it), so keys moved or handed here scroll it into view, where its mark can be
    // seen. The window's activation or a closed pop-up leaves the list where the user
    // scrolled it. Without one it starts on a row in view. A click brings the focus before
    // its press: scrolling then would move another row under the pointer, and the press
    // would land on it.
    const QRect area = viewport()->rect();
    // Wholly in view, or in view as much as a row higher than the view can be: the mark of a
    // row cut at an edge may lie out of sight.
    const auto shown = [&area](const QRect &row) {
        return area.contains(row) || (row.height() > area.height() && area.intersects(row));
    };
    const QModelIndex current = currentIndex();
    if (event->reason() != Qt::MouseFocusReason && model()) {
        if (current.isValid() && takesKeyboard(current)) {
            if (bringsFocusIntoView(event->reason()) && !shown(visualRect(current)))
                scrollTo(current, EnsureVisible);
        } else {
            QModelIndex chosen;
            QModelIndex partly;
            for (QModelIndex row = indexAt(QPoint(area.width() / 2, 0));
                 row.isValid() && area.intersects(visualRect(row)) && !chosen.isValid();
                 row = indexOfRow(row.row() + 1)) {
                if (!takesKeyboard(row))
                    continue;
                if (shown(visualRect(row)))
                    chosen = row;
                else if (!partly.isValid())
                    partly = row;
            }
            if (!chosen.isValid())
                chosen = partly;
            if (chosen.isValid())
                setCurrentInPlace(chosen);
        }
    }
    QAbstractItemView::focusInEvent(event);
}

void VariableHeightListView::setCurrentInPlace(const QModelIndex &index)
{
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentIndex(index);
    setAutoScroll(scrolls);
}

QModelIndex VariableHeightListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    if (!model())
        return {};
    ensureLaidOut();
    const int count = m_rows.count();
    if (count == 0)
        return {};
    // Every move, Home and End too, lands on a row that takes the keys: one that does not
    // would leave the keys on nothing that shows them or acts.
    const auto firstEnabled = [this, count](int from, int step) {
        for (int row = from; row >= 0 && row < count; row += step) {
            if (takesKeyboard(indexOfRow(row)))
                return indexOfRow(row);
        }
        return QModelIndex();
    };
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return firstEnabled(0, 1);
    const int row = current.row();
    const QStyleOptionViewItem option = measureOption();
    // The row a page away, its rows measured on the way.
    const auto pageAway = [&](int step) {
        int at = row;
        int covered = 0;
        while (at + step >= 0 && at + step < count && covered < viewport()->height()) {
            at += step;
            covered += measure(at, option);
        }
        return at;
    };
    QModelIndex next;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        next = firstEnabled(row - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        next = firstEnabled(row + 1, 1);
        break;
    case MoveHome:
        next = firstEnabled(0, 1);
        break;
    case MoveEnd:
        next = firstEnabled(count - 1, -1);
        break;
    case MovePageUp:
        next = firstEnabled(pageAway(-1), -1);
        break;
    case MovePageDown:
        next = firstEnabled(pageAway(1), 1);
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return next.isValid() ? next : current;
}

void VariableHeightListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model() || !selectionModel())
        return;
    ensureLaidOut();
    const QRect area = rect.normalized();
    const int top = verticalScrollBar()->value();
    QItemSelection selection;
    if (m_rows.count() > 0 && area.right() >= 0 && area.left() < rowWidth() && area.bottom() + top >= 0
        && area.top() + top < m_rows.total()) {
        const int first = m_rows.rowAt(area.top() + top);
        const int last = m_rows.rowAt(area.bottom() + top);
        selection.select(indexOfRow(first), indexOfRow(last));
    }
    selectionModel()->select(selection, command);
}

QRegion VariableHeightListView::visualRegionForSelection(const QItemSelection &selection) const
{
    ensureLaidOut();
    QRegion region;
    const int top = verticalScrollBar()->value();
    const QRect view = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.bottom() >= m_rows.count())
            continue;
        const QRect rows(0, m_rows.offsetOf(range.top()) - top, rowWidth(),
                         m_rows.offsetOf(range.bottom() + 1) - m_rows.offsetOf(range.top()));
        region += rows & view;
    }
    return region;
}

bool VariableHeightListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QModelIndex();
        break;
    case QEvent::Resize:
        // A scroll bar that comes or goes changes the rows' width.
        m_laidOut = false;
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void VariableHeightListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed =
        event->button() == Qt::LeftButton ? tappableRowAt(event->position().toPoint()) : QModelIndex();
    keepingCurrentRow(selectionModel(), [this, event] { QAbstractItemView::mousePressEvent(event); });
    showPress(false);
    m_pressed = pressed;
    showPress(m_pressed.isValid());
}

void VariableHeightListView::mouseMoveEvent(QMouseEvent *event)
{
    keepingCurrentRow(selectionModel(), [this, event] { QAbstractItemView::mouseMoveEvent(event); });
    // The press leaves the row with the pointer, and comes back with it.
    if (m_pressed.isValid())
        showPress(event->buttons().testFlag(Qt::LeftButton)
                  && tappableRowAt(event->position().toPoint()) == m_pressed);
}

void VariableHeightListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        showPress(false);
        m_pressed = QModelIndex();
    }
    QAbstractItemView::mouseReleaseEvent(event);
}

void VariableHeightListView::showPress(bool shown)
{
    if (shown == m_pressShown)
        return;
    m_pressShown = shown;
    if (m_pressed.isValid())
        viewport()->update(visualRect(m_pressed));
}

void VariableHeightListView::paintEvent(QPaintEvent *event)
{
    if (!model())
        return;
    m_heightsChanged = false;
    ensureLaidOut();
    if (m_heightsChanged) {
        // Moved only after this paint: widgets must not move while it runs.
        QTimer::singleShot(0, this, &VariableHeightListView::updateEditorGeometries);
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel *selections = selectionModel();
    const QRect area = event->rect();
    const int top = verticalScrollBar()->value();
    const int width = rowWidth();
    const int count = m_rows.count();
    int row = std::max(m_rows.rowAt(top + area.top()), 0);
    for (int y = m_rows.offsetOf(row) - top; row < count && y <= area.bottom(); ++row) {
        const int height = m_rows.height(row);
        option.rect = QRect(0, y, width, height);
        y += height;
        if (!option.rect.intersects(area))
            continue;
        const QModelIndex index = indexOfRow(row);
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!model()->flags(index).testFlag(Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        option.state.setFlag(QStyle::State_Sunken, m_pressShown && index == m_pressed);
        if (QAbstractItemDelegate *delegate = itemDelegateForIndex(index))
            delegate->paint(&painter, option, index);
    }
}

} // namespace kestrio
