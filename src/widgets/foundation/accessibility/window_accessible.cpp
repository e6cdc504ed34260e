#include "widgets/foundation/accessibility/window_accessible.h"

#include <QApplication>

namespace kestrio {

bool WindowAccessible::serves(const QWidget *widget)
{
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return false;
    // Qt picks its accessible by the nearest of its own classes: the program's classes
    // carry no "Q" in front, Qt's do.
    const QMetaObject *type = widget->metaObject();
    while (type && type != &QWidget::staticMetaObject && !QByteArray(type->className()).startsWith('Q'))
        type = type->superClass();
    return type == &QWidget::staticMetaObject;
}

WindowAccessible::WindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Client)
{
}

QAccessible::State WindowAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Asked for as it is made, a widget is a window until a parent takes it in: only one
    // that is a window now holds the keys.
    if (widget()->isWindow() && widget()->isActiveWindow() && QApplication::focusWidget() == nullptr)
        state.focused = true;
    return state;
}

} // namespace kestrio
