#include "scan/widgets/scanned_product_list_view.h"

#include "l10n/s.h"
#include "scan/widgets/scanned_product_delegate.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/keep_current_row.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace kestrio {

namespace {

// The parts as the row's actions, in the order they are drawn.
constexpr int kCartAction = 0;
constexpr int kRowAction = 1;

} // namespace

ScannedProductListView::ScannedProductListView(ScannedProductListModel *model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
{
    installAccessibleFactory();
    setModel(model);
    setItemDelegate(new ScannedProductDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setAccessibleName(S::scan_page_previous_scans_title());
    // A list that gets the focus starts on its first row.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!currentIndex().isValid() && m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(0));
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(0));
    });
}

void ScannedProductListView::setInformation(bool information)
{
    if (m_information == information)
        return;
    m_information = information;
    // The end icon's width changes where the content wraps.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

ScannedProductListView::Part ScannedProductListView::partAt(const QPoint &pos, const QModelIndex &index) const
{
    if (!index.isValid())
        return Part::row;
    return ScannedProductDelegate::cartButtonRect(QRectF(visualRect(index))).contains(QPointF(pos))
               ? Part::cartButton
               : Part::row;
}

void ScannedProductListView::activate(int row, Part part)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (part == Part::cartButton)
        Q_EMIT addToCartTapped(row);
    else
        Q_EMIT rowTapped(row);
}

int ScannedProductListView::paintedRowCount() const
{
    return m_model->rowCount();
}

QString ScannedProductListView::paintedRowText(int row) const
{
    return m_model->index(row).data(Qt::AccessibleTextRole).toString();
}

QRect ScannedProductListView::paintedRowRect(int row) const
{
    return visualRect(m_model->index(row));
}

int ScannedProductListView::paintedRowAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

QStringList ScannedProductListView::paintedRowActions(int row) const
{
    return {m_model->index(row).data(Qt::AccessibleDescriptionRole).toString(), paintedRowText(row)};
}

void ScannedProductListView::triggerPaintedRowAction(int row, int action)
{
    if (action == kCartAction || action == kRowAction)
        activate(row, action == kCartAction ? Part::cartButton : Part::row);
}

int ScannedProductListView::paintedRowOwnAction(int row) const
{
    Q_UNUSED(row)
    return kRowAction;
}

QRect ScannedProductListView::paintedActionRect(int row, int action) const
{
    const QRect rect = visualRect(m_model->index(row));
    return action == kCartAction ? ScannedProductDelegate::cartButtonRect(QRectF(rect)).toAlignedRect() : rect;
}

int ScannedProductListView::currentPaintedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int ScannedProductListView::currentPaintedAction() const
{
    if (!currentIndex().isValid())
        return -1;
    return m_focusedPart == Part::cartButton ? kCartAction : kRowAction;
}

void ScannedProductListView::focusPart(Part part)
{
    const bool moved = part != m_focusedPart;
    m_focusedPart = part;
    viewport()->update();
    if (moved)
        PaintedRowsAccessible::tellFocus(this);
}

void ScannedProductListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Each row is met on the row itself: the mark's place in one row does not carry over to
    // the next. Qt tells a screen reader of the row.
    m_focusedPart = Part::row;
    QListView::currentChanged(current, previous);
}

bool ScannedProductListView::isPaintedRowSelected(int row) const
{
    return m_model->index(row).data(ScannedProductListModel::HighlightedRole).toBool();
}

void ScannedProductListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Left:
        focusPart(Part::cartButton);
        event->accept();
        return;
    case Qt::Key_Right:
        focusPart(Part::row);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current.isValid()) {
            activate(current.row(), m_focusedPart);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void ScannedProductListView::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (m_pressedIndex.isValid())
        viewport()->update(visualRect(m_pressedIndex));
}

void ScannedProductListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The keyboard goes on on its row, the one the page shows: keys moved or handed here
    // scroll it to where its mark can be seen. The window's activation or a closed pop-up
    // leaves the list where the user scrolled it; a click too, whose press would otherwise
    // land on another row.
    if (bringsFocusIntoView(event->reason()) && currentIndex().isValid())
        scrollTo(currentIndex());
}

void ScannedProductListView::mousePressEvent(QMouseEvent *event)
{
    keepingCurrentRow(selectionModel(), [this, event] { QListView::mousePressEvent(event); });
    setHeld(false);
    m_pressedIndex = indexAt(event->position().toPoint());
    m_pressedPart = partAt(event->position().toPoint(), m_pressedIndex);
    setHeld(event->button() == Qt::LeftButton && m_pressedIndex.isValid() && m_pressedPart == Part::row);
}

void ScannedProductListView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    setHeld(false);
    const QModelIndex index = indexAt(event->position().toPoint());
    const Part part = partAt(event->position().toPoint(), index);
    // Only a click moves the current row: a press dragged off its row chooses nothing.
    if (index.isValid() && index == m_pressedIndex && part == m_pressedPart) {
        setCurrentIndex(index);
        focusPart(part);
        activate(index.row(), part);
    }
    m_pressedIndex = QPersistentModelIndex();
}

void ScannedProductListView::mouseMoveEvent(QMouseEvent *event)
{
    keepingCurrentRow(selectionModel(), [this, event] { QListView::mouseMoveEvent(event); });
    const QModelIndex index = indexAt(event->position().toPoint());
    viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The press leaves the row with the pointer, and comes back with it.
    if (m_pressedIndex.isValid() && m_pressedPart == Part::row)
        setHeld(event->buttons().testFlag(Qt::LeftButton) && index == m_pressedIndex
                && partAt(event->position().toPoint(), index) == Part::row);
}

void ScannedProductListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Row heights follow the width (wrapped names).
    scheduleDelayedItemsLayout();
}

} // namespace kestrio
