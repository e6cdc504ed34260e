/*
 * Marks buttons that open a menu, and reads them as buttons whose open menu, if any, is one extra
 * child after their own. The count, the lookup and the index of that child each search the
 * button's direct QMenu children for a visible one on every call.
 */
#include "widgets/foundation/accessibility/menu_button_accessible.h"

#include "widgets/foundation/accessibility/accessible_factory.h"

#include <QMenu>

namespace kestrio {

void MenuButtonAccessible::mark(QWidget *button)
{
    installAccessibleFactory();
    // Set after the factory is installed, so the property is read when the button is first asked
    // for its accessible.
    button->setProperty(kProperty, true);
}

QMenu *MenuButtonAccessible::openMenuOf(const QWidget *button)
{
    // Only direct children are searched, and the first visible one counts as the open menu.
    for (QMenu *menu : button->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

MenuButtonAccessible::MenuButtonAccessible(QWidget *button)
    : RoleAccessible(button, QAccessible::Button)
{
}

int MenuButtonAccessible::childCount() const
{
    return RoleAccessible::childCount() + (openMenuOf(widget()) ? 1 : 0);
}

QAccessibleInterface *MenuButtonAccessible::child(int index) const
{
    // An index equal to the base count is the menu's slot; it gives nullptr if the menu closed
    // after childCount was read.
    if (index == RoleAccessible::childCount()) {
        QMenu *menu = openMenuOf(widget());
        return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    return RoleAccessible::child(index);
}

int MenuButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QMenu *menu = openMenuOf(widget());
    if (menu && child && child->object() == menu)
        return RoleAccessible::childCount();
    return RoleAccessible::indexOfChild(child);
}

} // namespace kestrio
