#include "widgets/foundation/accessibility/row_widget_accessible.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/painted_rows.h"

#include <QAbstractScrollArea>

namespace kestrio {

namespace {

// The list whose row `widget` is placed over, or nullptr.
QWidget *listOf(const QWidget *widget)
{
    const QWidget *viewport = widget->parentWidget();
    auto *list = viewport ? qobject_cast<QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    const auto *rows = dynamic_cast<const PaintedRows *>(list);
    if (!rows || list->viewport() != viewport)
        return nullptr;
    return rows->paintedRowOfWidget(widget) >= 0 ? list : nullptr;
}

} // namespace

void RowWidgetAccessible::mark(QWidget *widget)
{
    installAccessibleFactory();
    widget->setProperty(kProperty, true);
}

RowWidgetAccessible::RowWidgetAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Grouping)
{
}

QAccessibleInterface *RowWidgetAccessible::parent() const
{
    // Asked again each time: the widget is placed, and moved to another row, after it is made.
    if (QWidget *list = listOf(widget()))
        return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
}

} // namespace kestrio
