/*
 * Stores a widget's screen-reader role as a dynamic property, making sure first that the factory
 * reading that property is installed.
 */
#include "widgets/foundation/accessibility/accessible_role.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/role_accessible.h"

#include <QWidget>

namespace kestrio {

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    installAccessibleFactory();
    widget->setProperty(RoleAccessible::kRoleProperty, int(role));
}

} // namespace kestrio
