#include "widgets/foundation/accessibility/role_accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kestrio {

RoleAccessible::RoleAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

bool RoleAccessible::isPressable() const
{
    return role() == QAccessible::Button || role() == QAccessible::PageTab;
}

QAccessible::State RoleAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::PageTab) {
        state.selectable = true;
        state.selected = widget()->property("selected").toBool();
    }
    return state;
}

QStringList RoleAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isPressable() && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void RoleAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isPressable()) {
        if (!widget()->isEnabled())
            return;
        // The widget's own key handling taps it, as a user's Space does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &release);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList RoleAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && isPressable())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace kestrio
