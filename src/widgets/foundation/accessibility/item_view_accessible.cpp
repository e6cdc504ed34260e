#include "widgets/foundation/accessibility/item_view_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

namespace kestrio {

namespace {

// The drop-down whose opened list `view` is: Qt puts the list in a container of its own.
QComboBox *dropDownOf(const QWidget *view)
{
    const QWidget *container = view->parentWidget();
    return container ? qobject_cast<QComboBox *>(container->parentWidget()) : nullptr;
}

} // namespace

bool ItemViewAccessible::serves(const QWidget *widget)
{
    // Known by its class: Qt asks for its accessible as it makes it, before it places it in
    // the drop-down.
    return widget->inherits("QComboBoxListView");
}

ItemViewAccessible::ItemViewAccessible(QAbstractItemView *view)
    : PaintedRowsAccessible(view, this)
{
}

QAbstractItemView *ItemViewAccessible::view() const
{
    return static_cast<QAbstractItemView *>(widget());
}

int ItemViewAccessible::columns() const
{
    return view()->model() ? std::max(1, view()->model()->columnCount(view()->rootIndex())) : 1;
}

QModelIndex ItemViewAccessible::cell(int row) const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->index(row / columns(), row % columns(), view()->rootIndex()) : QModelIndex();
}

int ItemViewAccessible::paintedRowCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) * columns() : 0;
}

QString ItemViewAccessible::paintedRowText(int row) const
{
    const QModelIndex index = cell(row);
    const QString text = index.data(Qt::AccessibleTextRole).toString();
    return text.isEmpty() ? index.data(Qt::DisplayRole).toString() : text;
}

QRect ItemViewAccessible::paintedRowRect(int row) const
{
    return view()->visualRect(cell(row));
}

int ItemViewAccessible::paintedRowAt(const QPoint &point) const
{
    const QModelIndex at = view()->indexAt(point);
    return at.isValid() && at.parent() == view()->rootIndex() ? at.row() * columns() + at.column() : -1;
}

QStringList ItemViewAccessible::paintedRowActions(int row) const
{
    Q_UNUSED(row)
    return {};
}

void ItemViewAccessible::triggerPaintedRowAction(int row, int action)
{
    Q_UNUSED(row)
    Q_UNUSED(action)
}

int ItemViewAccessible::currentPaintedRow() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? current.row() * columns() + current.column() : -1;
}

bool ItemViewAccessible::isPaintedRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection && selection->isSelected(cell(row));
}

QAccessibleInterface *ItemViewAccessible::parent() const
{
    // The opened list belongs to its drop-down, which lists it among its children, not to the
    // window Qt shows it in.
    if (QComboBox *dropDown = dropDownOf(view()))
        return QAccessible::queryAccessibleInterface(dropDown);
    return PaintedRowsAccessible::parent();
}

QString ItemViewAccessible::text(QAccessible::Text type) const
{
    // An opened list is named by its drop-down's label.
    if (type == QAccessible::Name && view()->accessibleName().isEmpty()) {
        if (QComboBox *dropDown = dropDownOf(view()))
            return dropDown->accessibleName();
    }
    return PaintedRowsAccessible::text(type);
}

} // namespace kestrio
