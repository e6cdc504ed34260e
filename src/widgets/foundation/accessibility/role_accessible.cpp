/*
 * Gives a widget the role it was set with, and adds what that role needs on top of
 * QAccessibleWidget. Tabs report selected, and check boxes and radio buttons report checked, both
 * read from the widget's "selected" property. Buttons, tabs, links and check boxes also offer the
 * reader one action, run by sending Space to the widget so that its own key handling does the
 * work.
 */
#include "widgets/foundation/accessibility/role_accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kestrio {

RoleAccessible::RoleAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QString RoleAccessible::tapAction() const
{
    // A RadioButton is checkable here but offers no action of its own.
    switch (role()) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return pressAction();
    case QAccessible::CheckBox:
        return toggleAction();
    default:
        return {};
    }
}

QAccessible::State RoleAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::PageTab) {
        state.selectable = true;
        // An unset "selected" property converts to false.
        state.selected = widget()->property("selected").toBool();
    } else if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton) {
        state.checkable = true;
        state.checked = widget()->property("selected").toBool();
    }
    return state;
}

QStringList RoleAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // The tap goes first, and only while the widget is enabled; the base names follow it.
    if (!tapAction().isEmpty() && widget()->isEnabled())
        names.prepend(tapAction());
    return names;
}

void RoleAccessible::doAction(const QString &actionName)
{
    if (!tapAction().isEmpty() && actionName == tapAction()) {
        // A disabled widget takes the tap without passing it on to the base.
        if (!widget()->isEnabled())
            return;
        // The widget's own key handling taps it, as a user's Space does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // A QAbstractButton clicks on the release of Space, so both press and release are sent.
        QCoreApplication::sendEvent(widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &release);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList RoleAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Space is given whether or not the widget is enabled.
    if (!tapAction().isEmpty() && actionName == tapAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace kestrio
