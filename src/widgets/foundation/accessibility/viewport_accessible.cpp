#include "widgets/foundation/accessibility/viewport_accessible.h"

#include "widgets/foundation/accessibility/accessible_factory.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace kestrio {

void ViewportAccessible::install(QAbstractScrollArea *area)
{
    installAccessibleFactory();
    area->viewport()->setProperty(kProperty, true);
}

ViewportAccessible::ViewportAccessible(QWidget *viewport)
    : QAccessibleWidget(viewport)
{
}

bool ViewportAccessible::focusIsTheArea() const
{
    // hasFocus() follows the focus proxy: true while the area, not the viewport, has the keys.
    return widget()->hasFocus() && QApplication::focusWidget() != widget();
}

QAccessible::State ViewportAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (focusIsTheArea())
        state.focused = false;
    return state;
}

QAccessibleInterface *ViewportAccessible::focusChild() const
{
    return focusIsTheArea() ? nullptr : QAccessibleWidget::focusChild();
}

} // namespace kestrio
