/*
 * A list of painted stock rows whose parts (the row itself and its buttons) come from the row
 * delegate. A click counts only when the press and the release land on the same part of the same
 * row. On the keyboard, Left and Right move a ring across the current row's parts, and Enter,
 * Return or Space activate it. The painted-row methods show rows and parts to accessibility as
 * actions, and each activation leaves as partActivated.
 */
#include "stock_management/widgets/stock_list_view.h"

#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace kestrio {

StockListView::StockListView(StockRowDelegate *delegate, QWidget *parent)
    : VariableHeightListView(parent)
    , m_delegate(delegate)
{
    installAccessibleFactory();
    // The delegate becomes the view's child, so Qt deletes it with the view.
    delegate->setParent(this);
    setItemDelegate(delegate);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setSingleStep(24);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QAbstractItemView { background: transparent; border: none; }"));
    // The ring starts on the first part.
    delegate->setFocusPart(0);
    connect(delegate, &StockRowDelegate::partActivated, this,
            [this](const QModelIndex &index, StockRowPart::Kind kind) {
                // A press that ends on another part, or another row, is no click.
                const bool pressedHere = index == m_pressedIndex && m_pressedKind == kind;
                m_pressedIndex = QPersistentModelIndex();
                m_pressedKind.reset();
                if (!pressedHere)
                    return;
                // A click makes its row current and leaves the keyboard's mark on the part it
                // pressed, before the part acts.
                setCurrentInPlace(index);
                // The ring moves to the clicked part's place in the row's part list, found by its
                // kind.
                const QList<StockRowPart> parts = m_delegate->parts(visualRect(index), index);
                for (int i = 0; i < parts.size(); ++i) {
                    if (parts.at(i).kind == kind)
                        setPart(i);
                }
                Q_EMIT partActivated(index, kind);
            });
}

// The delegate checks its theme before it lays out the given number of rows.
void StockListView::startMeasuring(int rows)
{
    m_delegate->checkTheme();
    m_delegate->startLayout(rows);
}

// Gives the row only when the point lies on its choose part and on no button. A point on a button,
// or off every part, gives an invalid index.
QModelIndex StockListView::tappableRowAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    bool onRow = false;
    for (const StockRowPart &part : m_delegate->parts(visualRect(index), index)) {
        if (!part.rect.contains(point))
            continue;
        // A button on the row takes the press itself.
        if (part.kind != StockRowPart::choose)
            return {};
        onRow = true;
    }
    return onRow ? index : QModelIndex();
}

void StockListView::setPart(int part)
{
    // Accessibility is told only when the ring lands on another part.
    const bool moved = part != m_part;
    placeRing(part);
    if (moved)
        PaintedRowsAccessible::tellFocus(this);
}

void StockListView::placeRing(int part)
{
    m_part = part;
    m_delegate->setFocusPart(part);
    if (currentIndex().isValid())
        update(currentIndex());
}

void StockListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The row itself where it can be chosen, else its first button: the ring does not take
    // its place in one row to the next.
    const int own = current.isValid() ? paintedRowOwnAction(current.row()) : -1;
    // No current row, or a row with no choose part, gives -1, which is raised to the first part.
    placeRing(std::max(own, 0));
    VariableHeightListView::currentChanged(current, previous);
}

QList<StockRowPart> StockListView::partsOfRow(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    return m_delegate->parts(visualRect(index), index);
}

int StockListView::paintedRowCount() const
{
    return model() ? model()->rowCount() : 0;
}

QString StockListView::paintedRowText(int row) const
{
    return model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

QRect StockListView::paintedRowRect(int row) const
{
    return visualRect(model()->index(row, 0));
}

int StockListView::paintedRowAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

QStringList StockListView::paintedRowActions(int row) const
{
    QStringList names;
    for (const StockRowPart &part : partsOfRow(row))
        names.append(part.accessibleName);
    return names;
}

int StockListView::paintedRowOwnAction(int row) const
{
    const QList<StockRowPart> parts = partsOfRow(row);
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).kind == StockRowPart::choose)
            return i;
    }
    return -1;
}

QRect StockListView::paintedActionRect(int row, int action) const
{
    const QList<StockRowPart> parts = partsOfRow(row);
    return action >= 0 && action < parts.size() ? parts.at(action).rect : QRect();
}

std::optional<bool> StockListView::isPaintedActionExpanded(int row, int action) const
{
    const QList<StockRowPart> parts = partsOfRow(row);
    // Only card heads in the card model report open or shut, through their details part; any other
    // part or model reports nothing.
    const auto *cards = qobject_cast<const StockCardListModel *>(model());
    if (!cards || action < 0 || action >= parts.size() || parts.at(action).kind != StockRowPart::details)
        return std::nullopt;
    return cards->groupAt(row).expanded;
}

int StockListView::currentPaintedAction() const
{
    // When no row is current, this gives -1 whatever part the ring was left on.
    return currentIndex().isValid() ? m_part : -1;
}

void StockListView::triggerPaintedRowAction(int row, int action)
{
    const QList<StockRowPart> parts = partsOfRow(row);
    // An out-of-range action does nothing; a valid one emits at once, with no press to match.
    if (action >= 0 && action < parts.size())
        Q_EMIT partActivated(model()->index(row, 0), parts.at(action).kind);
}

int StockListView::currentPaintedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void StockListView::mousePressEvent(QMouseEvent *event)
{
    // Each press forgets the last one first, so a right-button press, or a press off every row,
    // never becomes a click.
    m_pressedIndex = QPersistentModelIndex();
    m_pressedKind.reset();
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (index.isValid()) {
            m_pressedIndex = index;
            // partActivated later compares its kind with this one.
            m_pressedKind = m_delegate->partAt(visualRect(index), index, at);
        }
    }
    VariableHeightListView::mousePressEvent(event);
}

void StockListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const QList<StockRowPart> parts = m_delegate->parts(visualRect(current), current);
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right stop at the first and last part and are accepted either way, so the base
        // view never acts on them.
        if (m_part > 0)
            setPart(m_part - 1);
        event->accept();
        return;
    case Qt::Key_Right:
        if (m_part + 1 < parts.size())
            setPart(m_part + 1);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The ring may sit beyond a shorter row's parts; then nothing fires.
        if (current.isValid() && m_part < parts.size())
            Q_EMIT partActivated(current, parts.at(m_part).kind);
        event->accept();
        return;
    default:
        // Any other key, such as Up or Down, goes to the base view.
        VariableHeightListView::keyPressEvent(event);
    }
}

} // namespace kestrio
