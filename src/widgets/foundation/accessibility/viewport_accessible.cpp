#include "widgets/foundation/accessibility/viewport_accessible.h"

#include <QApplication>
#include <QCalendarWidget>

namespace kestrio {

bool ViewportAccessible::serves(const QWidget *widget)
{
    // Qt asks for a viewport's accessible as it makes it, before the area takes it as its
    // viewport: every plain widget is served, which reports the keys only while it has them.
    return widget->metaObject() == &QWidget::staticMetaObject
           || qobject_cast<const QCalendarWidget *>(widget);
}

ViewportAccessible::ViewportAccessible(QWidget *widget)
    // A calendar holds the month's controls and days: a group, named by what is picked.
    : QAccessibleWidget(widget,
                        qobject_cast<QCalendarWidget *>(widget) ? QAccessible::Grouping : QAccessible::Client)
{
}

bool ViewportAccessible::focusIsTheArea() const
{
    // hasFocus() follows the focus proxy: true while the proxy (the area, the calendar's
    // table), not the widget itself, has the keys.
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
